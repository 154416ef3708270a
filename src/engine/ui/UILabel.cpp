#include "engine/ui/UILabel.h"

#include "engine/text/Localization.h"
#include "engine/ui/SpriteFile.h"
#include "engine/ui/draw/SpriteBrush.h"

namespace Engine {
namespace {

constexpr float IconGap = 0.15f;    // in font sizes
constexpr int LargestLetter = 256;  // pixels

/// Outlines come in steps of a quarter pixel, so that labels of about the same look share their letters.
float Stepped(float pixels) {
    return std::round(pixels * 4) / 4;
}

}  // namespace

const std::string& UILabel::Text() const {
    return term.empty() ? text : Localization::Translate(term);
}

void UILabel::SetText(std::string newText) {
    text = std::move(newText);
    term.clear();
}

void UILabel::SetTerm(std::string_view newTerm) {
    SetText(Localization::Translate(newTerm));
}

void UILabel::OnCreate() {
    SetText(Text());
    if (!icon.empty()) SpriteFile::Find(icon);  // a wrong name is reported also when nothing is drawn
    UIWidget::OnCreate();
}

void UILabel::Paint(UIPainter& painter) const {
    if (text.empty() && icon.empty()) return;
    UpdateLayout(painter.Art().Font());
    if (const SpriteFile* file = icon.empty() ? nullptr : SpriteFile::Find(icon)) {
        const float side = iconSize * _layout.fontSize;
        const Vec2 corner = _layout.start - Vec2(0, side / 2);
        painter.SetColor(Color::White());
        SpriteBrush(painter).Fitted(*file, {corner, corner + side});
    }
    PaintLetters(painter);
}

float UILabel::FittedFontSize(FontMetrics& font) const {
    UpdateLayout(font);
    return _layout.fontSize;
}

void UILabel::UpdateLayout(FontMetrics& font) const {
    TextRequest request{text, LocalRect(), fontSize, Fractions(align), icon.empty() ? 0 : iconSize + IconGap, wrap};
    if (request == _request) return;
    _layout = TextLayout(request, font);
    _request = std::move(request);
}

void UILabel::PaintLetters(UIPainter& painter) const {
    const int pixelSize = std::clamp(RoundToInt(_layout.fontSize * painter.Resolution()), 1, LargestLetter);
    const float unitsPerPixel = _layout.fontSize / float(pixelSize);
    const GlyphStyle style{pixelSize, Stepped(outline * float(pixelSize)),
                           outline > 0 ? Stepped(shadow * float(pixelSize)) : 0};

    const auto paint = [&](Color tint, AtlasRegion Glyph::*part) {
        painter.SetColor(tint);
        for (const auto& [code, pen] : _layout.letters) {
            const Glyph& glyph = painter.Art().Letter(style, code);
            const Vec2 origin = painter.OnPixelRow(pen);
            painter.Draw({origin + glyph.bounds.min * unitsPerPixel, origin + glyph.bounds.max * unitsPerPixel},
                         glyph.*part);
        }
    };
    // The outline lies under the whole letter and would darken a fading one, so it fades sooner.
    const float outlineFade = color.a * color.a * painter.Alpha();
    if (outline > 0) paint(outlineColor.WithAlpha(outlineColor.a * outlineFade), &Glyph::outline);
    paint(color, &Glyph::body);
}

}  // namespace Engine
