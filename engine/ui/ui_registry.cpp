#include "platform/joystick.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace ovr {

void registerUi(Registry& registry) {
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution_, ranges::positive)
      .field("matchWidthOrHeight", &Canvas::match_, ranges::unit)
      .field("referenceDpi", &Canvas::referenceDpi_, ranges::nonNegative)
      .field("physicalRange", &Canvas::physicalRange_, ranges::nonNegative)
      .field("respectSafeArea", &Canvas::respectSafeArea_)
      .field("sortOrder", &Canvas::sortOrder_, ranges::any)
      .field("clickSound", &Canvas::clickSound_)
      .field("layoutKind", &Canvas::layoutKind_)
      .field("shortBelow", &Canvas::shortBelow_, ranges::nonNegative);
  // The fields of a placement, UiRect's, PortraitRect's and ShortRect's alike.
  auto placement = [](auto&& builder) -> decltype(auto) {
    return builder.field("anchorMin", &RectPlacement::anchorMin_, ranges::unit)
        .field("anchorMax", &RectPlacement::anchorMax_, ranges::unit)
        .field("position", &RectPlacement::position_, ranges::any)
        .field("size", &RectPlacement::size_, ranges::any)
        .field("pivot", &RectPlacement::pivot_, ranges::unit);
  };
  placement(registry.add<UiRect>("UiRect"))
      .field("ignoreSafeArea", &UiRect::ignoreSafeArea_)
      .field("mirrorForLeftHand", &UiRect::mirrorForLeftHand_)
      .field("touchOnly", &UiRect::touchOnly_)
      .field("layoutKey", &UiRect::layoutKey_);
  placement(registry.add<PortraitRect>("PortraitRect"));
  placement(registry.add<ShortRect>("ShortRect")).field("hideBelow", &ShortRect::hideBelow_, ranges::nonNegative);
  registry.add<GridLayout>("GridLayout")
      .field("cellSize", &GridLayout::cellSize_, ranges::positive)
      .field("spacing", &GridLayout::spacing_, ranges::nonNegative)
      .field("maxColumns", &GridLayout::maxColumns_, ranges::nonNegative)
      .field("shortCellSize", &GridLayout::shortCellSize_, ranges::nonNegative)
      .field("shortSpacing", &GridLayout::shortSpacing_, ranges::nonNegative);
  registry.add<Text>("Text")
      .field("text", &Text::text_)
      .field("fontSize", &Text::fontSize_, ranges::between(4, 512))
      .field("shortFontSize", &Text::shortFontSize_, ranges::between(0, 512))
      .field("color", &Text::color_)
      .field("font", &Text::font_)
      .check(+[](const Text& t) -> std::string {
        return textFaceNamed(t.font_) ? "" : "font: unknown face '" + t.font_ + "' (ui or display)";
      })
      .op("setText", &Text::setText);
  registry.add<Image>("Image")
      .field("color", &Image::color_)
      .field("fillAmount", &Image::fill_, ranges::unit)
      .field("raycastTarget", &Image::raycastTarget_)
      .output("fill", &Image::fillAmount)
      .op("setFillAmount", &Image::setFillAmount);
  registry.add<Button>("Button")
      .field("interactable", &Button::interactable_)
      .field("onPress", &Button::onPress_)
      .field("onRelease", &Button::onRelease_)
      .field("onClick", &Button::onClick_)
      .field("axis", &Button::axis_)
      .field("axisValue", &Button::axisValue_, ranges::between(-1, 1))
      .op("setInteractable", &Button::setInteractable);
  registry.add<Slider>("Slider")
      .field("minValue", &Slider::min_, ranges::any)
      .field("maxValue", &Slider::max_, ranges::any)
      .field("value", &Slider::value_, ranges::any)
      .field("interactable", &Slider::interactable_)
      .field("onValueChanged", &Slider::onValueChanged_)
      .field("axis", &Slider::axis_)
      .op("setValue", &Slider::setValue);
  registry.add<Toggle>("Toggle")
      .field("isOn", &Toggle::isOn_)
      .field("interactable", &Toggle::interactable_)
      .field("showBox", &Toggle::showBox_)
      .field("onValueChanged", &Toggle::onValueChanged_)
      .op("setIsOn", &Toggle::setIsOn);
  registry.add<Joystick>("Joystick")
      .field("radius", &Joystick::radius_, ranges::positive)
      .field("knob", &Joystick::knob_)
      .field("horizontalAxis", &Joystick::horizontalAxis_)
      .field("verticalAxis", &Joystick::verticalAxis_);
}

}  // namespace ovr
