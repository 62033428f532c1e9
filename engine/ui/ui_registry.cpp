#include "platform/joystick.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace ovr {

void registerUi(Registry& registry) {
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution_)
      .field("matchWidthOrHeight", &Canvas::match_);
  registry.add<UiRect>("UiRect")
      .field("anchorMin", &UiRect::anchorMin_)
      .field("anchorMax", &UiRect::anchorMax_)
      .field("position", &UiRect::position_)
      .field("size", &UiRect::size_)
      .field("pivot", &UiRect::pivot_);
  registry.add<Text>("Text")
      .field("text", &Text::text_)
      .field("fontSize", &Text::fontSize_)
      .field("color", &Text::color_)
      .op("setText", &Text::setText);
  registry.add<Image>("Image")
      .field("color", &Image::color_)
      .field("fillAmount", &Image::fill_)
      .field("raycastTarget", &Image::raycastTarget_)
      .output("fill", &Image::fillAmount)
      .op("setFillAmount", &Image::setFillAmount);
  registry.add<Button>("Button")
      .field("interactable", &Button::interactable_)
      .field("onPress", &Button::onPress_)
      .field("onRelease", &Button::onRelease_)
      .field("onClick", &Button::onClick_)
      .field("axis", &Button::axis_)
      .field("axisValue", &Button::axisValue_)
      .op("setInteractable", &Button::setInteractable);
  registry.add<Slider>("Slider")
      .field("minValue", &Slider::min_)
      .field("maxValue", &Slider::max_)
      .field("value", &Slider::value_)
      .field("interactable", &Slider::interactable_)
      .field("onValueChanged", &Slider::onValueChanged_)
      .field("axis", &Slider::axis_)
      .op("setValue", &Slider::setValue);
  registry.add<Toggle>("Toggle")
      .field("isOn", &Toggle::isOn_)
      .field("interactable", &Toggle::interactable_)
      .field("onValueChanged", &Toggle::onValueChanged_)
      .op("setIsOn", &Toggle::setIsOn);
  registry.add<Joystick>("Joystick")
      .field("radius", &Joystick::radius_)
      .field("knob", &Joystick::knob_)
      .field("horizontalAxis", &Joystick::horizontalAxis_)
      .field("verticalAxis", &Joystick::verticalAxis_);
}

}  // namespace ovr
