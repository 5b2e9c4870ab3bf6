/*
 * Passes the document's modified flag and the editor's revision to the plan, which decides when
 * the timer starts and whether its expiry or a Flush writes a copy. Each successful write and each
 * removal is told back to the plan, so its next answers rest on what the folder was asked to hold.
 */
#include "RecoveryKeeper.h"

namespace vorlentia {

RecoveryKeeper::RecoveryKeeper(const LayoutDocument& document, const Editor& editor,
                               const Layout& layout,
                               std::function<void(const std::exception&)> report)
    : document_(document), editor_(editor), layout_(layout), report_(std::move(report)) {
    timer_.setSingleShot(true);
    // A coarse timer may fire early, and the plan counts on the whole interval.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (plan_.Fire(document_.Modified(), editor_.Revision()))
            Write();
    });
}

void RecoveryKeeper::Update() {
    const bool modified = document_.Modified();
    if (plan_.Obsolete(modified)) {
        timer_.stop();
        Remove();
        return;
    }
    if (const auto delay = plan_.Changed(modified, editor_.Revision(), RecoveryPlan::Clock::now()))
        timer_.start(*delay);
}

bool RecoveryKeeper::Flush() {
    timer_.stop();
    // With nothing due, this is true without writing.
    return !plan_.Fire(document_.Modified(), editor_.Revision()) || Write();
}

void RecoveryKeeper::Remove() {
    folder_.Remove();
    plan_.Removed();
}

bool RecoveryKeeper::Write() {
    try {
        folder_.Write(document_.Header(), layout_.Widgets, document_.FileName());
        // Reached only if the folder write did not throw, so a failed write is not recorded as
        // done.
        plan_.Written(editor_.Revision(), RecoveryPlan::Clock::now());
        return true;
    } catch (const std::exception& error) {
        report_(error);
        return false;
    }
}

} // namespace vorlentia
