#include "toolkit/Registry.h"

#include <QHash>

#include <memory>
#include <vector>

namespace app::forms {

namespace {

struct Registry {
    QHash<QString, Factory> factories;
    QHash<QString, Form*> windows;
    std::vector<std::unique_ptr<Form>> owned;

    // The windows live until the process ends; by the time static objects
    // go, the application object they belong to is gone already.
    ~Registry()
    {
        for (auto& w : owned)
            static_cast<void>(w.release());
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void define(const QString& name, Factory make)
{
    registry().factories.insert(name, std::move(make));
}

bool defined(const QString& name)
{
    return registry().factories.contains(name);
}

Form& get(const QString& name)
{
    Registry& r = registry();
    if (Form* f = r.windows.value(name))
        return *f;
    Q_ASSERT_X(r.factories.contains(name), "forms::get", qPrintable(name));
    Form* f = r.factories.value(name)();
    // Known before its Load runs, which may show or hide the window itself.
    r.owned.emplace_back(f);
    r.windows.insert(name, f);
    f->Form_Load();
    return *f;
}

Form* existing(const QString& name)
{
    return registry().windows.value(name);
}

void show(const QString& name)
{
    if (!defined(name) && !existing(name))
        return;
    get(name).showOnScreen();
}

void hide(const QString& name)
{
    if (!defined(name) && !existing(name))
        return;
    get(name).hide();
}

void reset()
{
    Registry& r = registry();
    r.windows.clear();
    r.owned.clear();
    r.factories.clear();
}

} // namespace app::forms
