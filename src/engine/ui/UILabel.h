#pragma once

#include <string>

#include "engine/ui/UIWidget.h"
#include "engine/ui/draw/TextLayout.h"

namespace Engine {

/// A text with an outline and a drop shadow, shrunk where it would not fit the widget. A width or height of 0 sets no
/// limit. It is measured only when it is drawn, so the rules never depend on the font.
class UILabel : public UIWidget {
public:
    float fontSize = 40;
    Pivot align = Pivot::Center;
    bool wrap = false;  // breaks lines between words
    Color outlineColor = Color::Rgb(0x1D2340);
    float outline = 0.085f;  // its width in font sizes; 0 for plain text
    float shadow = 0.07f;    // how much deeper the outline is below the letters, in font sizes
    std::string icon;        // a sprite that stands before the text and is aligned with it, as in a price
    float iconSize = 1.2f;   // in font sizes

    const std::string& Text() const;
    void SetText(std::string newText);

    /// Shows the localised text of the term.
    void SetTerm(std::string_view newTerm);

    /// The size that the text is drawn at in this font, once shrunk to fit.
    float FittedFontSize(FontMetrics& font) const;

    void Paint(UIPainter& painter) const override;
    void OnCreate() override;

    DESCRIBE(UILabel, UIWidget,
             FIELDS(text, term, fontSize, align, wrap, outlineColor, outline, shadow, icon, iconSize), PROPERTIES(Text))

private:
    void UpdateLayout(FontMetrics& font) const;
    void PaintLetters(UIPainter& painter) const;

    std::string text;
    std::string term;  // stands for the text until the label is created
    mutable TextRequest _request;
    mutable TextLayout _layout;
};

}  // namespace Engine
