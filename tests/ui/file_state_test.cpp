// The open file's state: each event from the states the screens reach it in.
#include "ui/shell/file_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

using Reason = FileState::CloseReason;
using Stage = FileState::Stage;

enum class Event {
    FirstScreenShown,
    CloseByCloseBox,
    CloseByEscape,
    CloseByButton,
    CloseRunFailed,
    CloseCancelled,
    ReturnToPreview,
    PreviewReturned,
    NavigateBack,
    InputReset,
    WizardFinished,
    PreviewBUnloading,
    PreviewBMade,
    RockScreenBack,
    DimensionsBack,
    RockScreenAccepted,
    FileClosed,
};

void apply(FileState& s, Event e)
{
    switch (e) {
    case Event::FirstScreenShown: s.firstScreenShown(); break;
    case Event::CloseByCloseBox: s.beginClose(Reason::CloseBox); break;
    case Event::CloseByEscape: s.beginClose(Reason::Escape); break;
    case Event::CloseByButton: s.beginClose(Reason::Button); break;
    case Event::CloseRunFailed: s.beginClose(Reason::RunFailed); break;
    case Event::CloseCancelled: s.closeCancelled(); break;
    case Event::ReturnToPreview: s.returnToPreview(); break;
    case Event::PreviewReturned: s.previewReturned(); break;
    case Event::NavigateBack: s.navigateBack(); break;
    case Event::InputReset: s.inputReset(); break;
    case Event::WizardFinished: s.wizardFinished(); break;
    case Event::PreviewBUnloading: s.previewBUnloading(); break;
    case Event::PreviewBMade: s.previewBMade(); break;
    case Event::RockScreenBack: s.rockScreenBack(); break;
    case Event::DimensionsBack: s.dimensionsBack(); break;
    case Event::RockScreenAccepted: s.rockScreenAccepted(); break;
    case Event::FileClosed: s.fileClosed(); break;
    }
}

// What the screens' rules read of a state.
struct Seen
{
    Reason reason = Reason::None;
    Stage stage = Stage::FirstPass;
    bool sparesQuestion = false;
    bool navigatedBack = false;
    bool previewBClosing = false;
    bool rockScreenLeftBack = false;
    bool dimensionsLeftBack = false;
    bool operator==(const Seen&) const = default;
};

Seen seen(const FileState& s)
{
    return {s.closeReason(),     s.stage(),           s.closingWithoutQuestion(),
            s.navigatedBack(),   s.previewBClosing(), s.rockScreenLeftBack(),
            s.dimensionsLeftBack()};
}

std::string describe(const Seen& s)
{
    return "reason " + std::to_string(static_cast<int>(s.reason)) + ", stage " +
           std::to_string(static_cast<int>(s.stage)) + ", spares " +
           std::to_string(s.sparesQuestion) + ", back " + std::to_string(s.navigatedBack) +
           ", part B closing " + std::to_string(s.previewBClosing) + ", rock back " +
           std::to_string(s.rockScreenLeftBack) + ", dimensions back " +
           std::to_string(s.dimensionsLeftBack);
}

struct Transition
{
    const char* what;
    // The state, as the events that reach it from program start.
    std::vector<Event> reached;
    Event event;
    Seen expected;
};

TEST(FileStateTest, EveryEventFromTheStatesItComesIn)
{
    using enum Event;
    const Seen fresh{};
    const Seen returned{.stage = Stage::ReturnedFromResults};
    const std::vector<Transition> table = {
        {"a close box's Yes", {}, CloseByCloseBox, {.reason = Reason::CloseBox, .sparesQuestion = true}},
        {"Esc's Yes after a slope view's Esc", {CloseByButton}, CloseByEscape,
         {.reason = Reason::Escape, .sparesQuestion = true}},
        {"a cancelled save after a close box", {CloseByCloseBox}, CloseCancelled, fresh},
        {"a cancelled save after a close button, or a declined end of the run",
         {CloseByButton}, CloseCancelled, fresh},
        {"a cancelled save of a failed run's file", {CloseRunFailed}, CloseCancelled,
         {.reason = Reason::RunFailed, .sparesQuestion = true}},
        {"the next file's first screen", {CloseRunFailed}, FirstScreenShown, fresh},
        {"the close keeps the reason", {CloseByEscape}, FileClosed,
         {.reason = Reason::Escape, .sparesQuestion = true}},
        {"the reset keeps the reason", {CloseByEscape}, InputReset,
         {.reason = Reason::Escape, .sparesQuestion = true}},

        {"Go To Input File Preview", {}, ReturnToPreview,
         {.stage = Stage::ReturningToPreview, .sparesQuestion = true}},
        {"the preview shown", {ReturnToPreview}, PreviewReturned, returned},
        {"a preview shown on the first pass", {}, PreviewReturned, fresh},
        {"the reset after a return", {ReturnToPreview, PreviewReturned}, InputReset, returned},
        {"a first screen after a return", {ReturnToPreview, PreviewReturned}, FirstScreenShown,
         returned},
        {"the close after a return", {ReturnToPreview, PreviewReturned}, FileClosed, fresh},
        {"a close box's Yes after a return", {ReturnToPreview, PreviewReturned}, CloseByCloseBox,
         {.reason = Reason::CloseBox, .stage = Stage::ReturnedFromResults, .sparesQuestion = true}},

        {"part B's Back", {}, NavigateBack, {.navigatedBack = true}},
        {"the reset after a Back", {NavigateBack}, InputReset, fresh},
        {"the wizard finished after a Back", {NavigateBack}, WizardFinished, fresh},
        {"the close after a Back", {NavigateBack}, FileClosed, fresh},
        {"part B closed by the program", {}, PreviewBUnloading, {.previewBClosing = true}},
        {"a part B made", {PreviewBUnloading}, PreviewBMade, fresh},
        {"the close while part B closes", {PreviewBUnloading}, FileClosed,
         {.previewBClosing = true}},

        {"the rock screen's Back", {}, RockScreenBack, {.rockScreenLeftBack = true}},
        {"the dimensions' Back", {RockScreenBack}, DimensionsBack,
         {.rockScreenLeftBack = true, .dimensionsLeftBack = true}},
        {"the rock screen's Continue after the dimensions' Back", {RockScreenBack, DimensionsBack},
         RockScreenAccepted, {.rockScreenLeftBack = true}},
        {"the reset keeps the set-up's Back roads", {RockScreenBack, DimensionsBack}, InputReset,
         {.rockScreenLeftBack = true, .dimensionsLeftBack = true}},
        {"the close forgets them", {RockScreenBack, DimensionsBack}, FileClosed, fresh},
    };
    for (const Transition& t : table) {
        FileState s;
        for (Event e : t.reached)
            apply(s, e);
        apply(s, t.event);
        EXPECT_EQ(seen(s), t.expected) << t.what << ": " << describe(seen(s));
    }
}

} // namespace
} // namespace vexa
