//   tevmar-bench [wait|atom|spectra]...   (all of them without arguments)
#include "Bench.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    // Qt chooses its platform plugin while QApplication is being constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEVMAR_SCREEN_CONFIG);
    QApplication application(argc, argv);
    // Arguments only select: "atom wait atom" still runs wait, then atom once, and an unknown name
    // runs nothing.
    const auto wanted = [&](const char* name) {
        if (argc < 2)
            return true;
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], name) == 0)
                return true;
        return false;
    };
    if (wanted("wait"))
        bench::frameWait();
    if (wanted("atom"))
        bench::atomAnimation();
    if (wanted("spectra"))
        bench::spectrumDemo();
    return 0;
}
