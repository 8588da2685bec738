// The screen that follows the console: before each answer the picture of the graphics
// screen is shown, and a picture that could not be written as an image is reported.
#include "console/console.hpp"
#include "platform/screen.hpp"
#include "text/prompts.hpp"

namespace kelmora {

void showScreenBeforeAnswer(Console& console) {
    if (console.screen == nullptr) return;
    const Screen& screen = *console.screen;
    if (screenBeforeAnswer(*console.screen)) return;
    // "kelmora: cannot write the plot image NAME: REASON" on standard error; the run goes on.
    console.out.flush();
    console.err << PLOT_IMAGE_FAILED << screen.imageName << ": " << screen.imageProblem << "\r\n";
    console.err.flush();
}

}  // namespace kelmora
