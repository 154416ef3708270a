#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/console/ConsoleCommand.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/input/UITouchArea.h"

namespace Engine {

class UILabel;
class UIScrollView;

/// A button of the console. Its caption is the label below it.
class ConsoleButton : public Component, public IPointerListener {
public:
    Action action;

    void OnClick() override { action(); }

    DESCRIBE(ConsoleButton, Component)
};

/// A window over the game with the latest log messages and a menu of commands.
class DebugConsole : public Component {
public:
    static constexpr size_t KeptMessages = 100;

    Event<bool> OnVisibilityChanged;

    bool IsVisible() const { return window->IsActiveSelf(); }
    void SetVisible(bool isVisible);
    void Toggle() { SetVisible(!IsVisible()); }

    template <std::derived_from<ConsoleCommand> T>
    void AddCommand() {
        RegisterTypes<T>();
        Add(std::make_unique<T>());
    }

    void OnCreate() override;
    void LateUpdate() override;

    DESCRIBE(DebugConsole, Component,
             FIELDS(window, btnClose, btnClear, log, menu, lineTemplate, commandTemplate, methodTemplate,
                    numberTemplate),
             PROPERTIES(IsVisible, _buttons))

private:
    void Add(std::unique_ptr<ConsoleCommand> command);
    void AddButton(const ConsoleButton& look, std::string_view caption, Action action);
    void AddNumber(std::string_view name, int& number);
    void Record(const LogMessage& message);
    void ClearLog();
    void ShowNewMessages();

    Ref<Object> window;
    Ref<ConsoleButton> btnClose, btnClear;
    Ref<UIScrollView> log, menu;
    Ref<UILabel> lineTemplate;
    Ref<ConsoleButton> commandTemplate, methodTemplate;
    Ref<Object> numberTemplate;  // a label with the buttons "less" and "more" below it

    std::vector<std::unique_ptr<ConsoleCommand>> _commands;
    std::vector<Ref<ConsoleButton>> _buttons;  // of the menu, from the top
    std::deque<LogMessage> _unshown;
};

}  // namespace Engine
