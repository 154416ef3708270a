/*
 * Builds a ring of dots once, then lets every glow run down while a timer relights one dot after
 * another.
 */
#include "ui/kit/widgets/PreloaderView.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float DarkestDot = 0.1f;

}  // namespace

void PreloaderView::Show(bool animate) {
    _tweenAlpha = FadeIn(*this);
    if (!animate) _tweenAlpha.Complete();
}

void PreloaderView::Hide(bool animate) {
    // A fade still under way must not go on working on the alpha after this.
    _tweenAlpha.Kill();
    if (!animate) return SetActive(false);
    _tweenAlpha = FadeOut(*this);
}

void PreloaderView::Start() {
    _interval = fadeTime / 2;
    // Without a prefab or a count the ring stays empty, and Update returns before it divides by
    // the number of dots.
    for (int i = 0; dotPrefab && i < count; ++i) {
        const Quat turn = AngleAxis(float(i) * 360 / float(count), Axis::Forward);
        UIWidget& dot = Instantiate(*dotPrefab, &GetObject());
        dot.GetObject().SetLocalRotation(turn);
        dot.GetObject().SetLocalPosition(turn * Axis::Right * radius);
        dot.SetAlpha(fadeTime / float(i + 1));
        _items.push_back({&dot, dot.Alpha()});
    }
}

void PreloaderView::Update() {
    for (LoaderItem& item : _items) {
        item.sprite->SetAlpha(item.time / fadeTime + DarkestDot);
        item.time = std::max(item.time - fadeSpeed * Time::Delta(), 0.0f);
    }
    _interval -= Time::Delta();
    if (_interval >= 0 || _items.empty()) return;
    _interval = fadeTime / 2;
    // Dots are laid counter-clockwise, so the light steps down through them. Adding the size first
    // keeps the unsigned index from going below zero: of 8 dots, 0 leads to 7.
    _nextIndex = (_nextIndex + _items.size() - 1) % _items.size();
    _items[_nextIndex].time = fadeTime;
}

}  // namespace Brackwater
