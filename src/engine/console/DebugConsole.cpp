/*
 * Builds the console's rows by copying template objects, and turns a command's described members
 * into buttons and number editors. Log messages pass through two stages: Record only queues them,
 * and LateUpdate turns the queue into labels while the window is visible, so logging to a hidden
 * console creates no rows. The menu rows point straight into the commands, which the console owns.
 */
#include "engine/console/DebugConsole.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/layout/UILayout.h"
#include "engine/ui/layout/UIScrollView.h"

namespace Engine {
namespace {

constexpr size_t LongestMessage = 400;
constexpr size_t LettersPerLine = 48;  // an estimate: a message that needs more room shrinks
// At this ceiling a step up computes 2,000,000,000, which still fits an int before the clamp.
constexpr int LargestNumber = 1'000'000'000;

Color ColorOf(LogType type) {
    switch (type) {
        case LogType::Info: return Color::Rgb(0xDCE4FF);
        case LogType::Warning: return Color::Rgb(0xFFC928);
        case LogType::Error: return Color::Rgb(0xFF7A7A);
    }
    return {};
}

/// The value of the number's leading digit place: 100 for 250.
int Magnitude(int number) {
    // Zero and negative numbers skip the loop and give 1, so a step up from 0 still moves.
    int magnitude = 1;
    while (number / magnitude >= 10) magnitude *= 10;
    return magnitude;
}

template <class T>
T& AddRow(const T& look, const UIScrollView& list) {
    return Instantiate(look, &list.GetObject(), [](Object& row) { row.SetActive(true); });
}

}  // namespace

void DebugConsole::OnCreate() {
    Log::OnMessage().Add(this, &DebugConsole::Record);
    btnClose->action = {this, [this] { SetVisible(false); }};
    btnClear->action = {this, &DebugConsole::ClearLog};
}

void DebugConsole::SetVisible(bool isVisible) {
    // Returning early means listeners hear only real changes, and they hear them after the window
    // has switched.
    if (isVisible == IsVisible()) return;
    window->SetActive(isVisible);
    OnVisibilityChanged(isVisible);
}

void DebugConsole::Add(std::unique_ptr<ConsoleCommand> owned) {
    // The vector holds pointers, so its growth never moves a command that earlier rows refer to.
    ConsoleCommand* command = _commands.emplace_back(std::move(owned)).get();
    // Relies on AddCommand having registered the type first.
    const TypeInfo& type = *Types::Of(*command);
    const std::string_view path = command->MenuPath();
    AddButton(*commandTemplate, path.empty() ? type.name : path, {command, &ConsoleCommand::Execute});

    type.ForEachMember(type.fromReferable(command), [&](const MemberInfo& member, void* self) {
        if (member.kind == MemberKind::Method) {
            AddButton(*methodTemplate, member.name, {command, [call = member.call, self] { call(self); }});
        } else if (member.kind == MemberKind::Field && member.type().kind == ValueKind::Int) {
            AddNumber(member.name, *static_cast<int*>(member.address(self)));
        }
    });
    UILayout::RepositionAll(menu->GetObject());
    menu->ResetPosition();
}

void DebugConsole::AddButton(const ConsoleButton& look, std::string_view caption, Action action) {
    ConsoleButton& button = AddRow(look, *menu);
    button.GetComponentInChildren<UILabel>()->SetText(std::string(caption));
    button.action = std::move(action);
    _buttons.push_back(&button);
}

void DebugConsole::AddNumber(std::string_view name, int& number) {
    const Object& row = AddRow(*numberTemplate, *menu);
    const auto set = [&number, name, label = Ref(row.GetComponent<UILabel>())](int value) {
        // This also runs when the row is built: a field that starts at -5 becomes 0 as soon as its
        // command is added.
        number = std::clamp(value, 0, LargestNumber);
        label->SetText(fmt::format("{}: {}", name, number));
    };
    const auto wire = [&](std::string_view child, Action action) {
        _buttons.emplace_back(row.Find(child)->GetComponent<ConsoleButton>())->action = std::move(action);
    };
    // Measuring one below the number lets "less" undo "more" across a power of ten: 90 goes up by
    // 10 to 100, and 100 goes down by Magnitude(99) = 10 to 90.
    wire("less", {this, [set, &number] { set(number - Magnitude(number - 1)); }});
    wire("more", {this, [set, &number] { set(number + Magnitude(number)); }});
    set(number);
}

void DebugConsole::Record(const LogMessage& message) {
    _unshown.push_back({message.type, message.text.substr(0, LongestMessage)});
    // While the window is hidden nothing else drains the queue, so the oldest message makes room.
    if (_unshown.size() > KeptMessages) _unshown.pop_front();
}

void DebugConsole::ClearLog() {
    _unshown.clear();
    for (Object* line : log->GetObject().Children()) line->Destroy();
}

void DebugConsole::LateUpdate() {
    if (IsVisible() && !_unshown.empty()) ShowNewMessages();
}

void DebugConsole::ShowNewMessages() {
    // The queue is emptied before the walk, so a message logged while rows are built waits for the
    // next LateUpdate instead of changing the list being walked.
    for (const auto& [type, text] : std::exchange(_unshown, {})) {
        // For 100 letters with one line break this gives 1 + 2 + 1 = 4 lines.
        const size_t lineCount = 1 + text.size() / LettersPerLine + std::ranges::count(text, '\n');
        UILabel& line = AddRow(*lineTemplate, *log);
        line.SetText(text);
        line.SetHeight(lineTemplate->Height() * float(lineCount));
        line.color = ColorOf(type);
    }
    const auto lines = log->GetObject().Children();
    // With 130 lines the first 30 go. Adding on the left avoids the unsigned wrap that a
    // subtraction would give for a short list.
    for (size_t i = 0; i + KeptMessages < lines.size(); ++i) lines[i]->Destroy();
    UILayout::RepositionAll(log->GetObject());
    log->SetScrollPosition(0);
}

}  // namespace Engine
