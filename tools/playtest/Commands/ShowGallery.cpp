/*
 * Shows the gallery in one of two ways: a headless tour that prints the name of a view as it goes,
 * or a window for a person to browse. Both gather the logged errors and end in the same summary.
 */
#include "Platform/Device.h"
#include "Platform/Host.h"
#include "playtest/Commands/Commands.h"
#include "playtest/Gallery/Gallery.h"
#include "playtest/Gallery/Tour.h"

namespace {

Figures Summary(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) fmt::print("error: {}\n", error);
    return {{"pages", Gallery::PageCount()}, {"errors", errors.size()}};
}

Figures Tour() {
    HeadlessRun run(GallerySetup({.assetsFolder = Device::Settings().assetsFolder, .isChecked = true}));
    const bool hasEnded = Guarded("The tour was given up", [&] {
        TourGallery(run, [](const std::string& view) { fmt::print("{}\n", view); });
    });
    // A tour that was given up is not ended as well.
    if (hasEnded) Guarded("The tour ended", [&] { run.End(); });
    return Summary(run.Errors());
}

Figures OpenWindow() {
    // Locals are destroyed in reverse order, so the log and the folder outlast the host that uses
    // them.
    LogCapture log;
    const TemporaryFolder dataFolder;
    RuntimeSettings settings = Device::Settings();
    settings.dataFolder = dataFolder.Path();
    Host host("Pelloran gallery", std::move(settings));
    Gallery::Open();
    host.Run();
    return Summary(log.errors);
}

}  // namespace

Figures ShowGallery(Options& options) {
    const bool isHeadless = options.TakeFlag("--headless");
    options.RefuseTheRest();
    return isHeadless ? Tour() : OpenWindow();
}
