/*
 * Runs an endless downward sweep of a line, which is paused and hidden while the scan effect is
 * closed.
 */
#include "scanning/image/ImageUIControl.h"

#include "widgets/Rectangle.h"

namespace arshow {

void ImageUIControl::Awake() {
    UIControlBasic::Awake();
    line = Child("Line");
    // Heights of 1000 and 100 give a goal of -1100.
    moveTargetY = -Get<Rectangle>()->SizeDelta().y - line->Get<Rectangle>()->SizeDelta().y;
}

void ImageUIControl::Start() {
    UIControlBasic::Start();
    const auto area = line->Get<Rectangle>();
    // The start is read when the outer function is called, and only y is blended.
    lineTween = StartTween(area, 2, [area, goal = moveTargetY] {
        return [area, goal, from = area->AnchoredPosition()](float share) {
            area->SetAnchoredPosition({from.x, glm::mix(from.y, goal, share)});
        };
    });
    lineTween.SetLoops(kForever);
}

void ImageUIControl::OpenScanEffect() {
    lineTween.Play();
    line->SetActive(true);
}

void ImageUIControl::CloseScanEffect() {
    line->SetActive(false);
    lineTween.Pause();
}

}  // namespace arshow
