/*
 * Builds the two flat promotion views, a banner strip and a full card. Both begin in `prepare`,
 * which needs the view component already on the root, and then hand their parts to the view's
 * fields. The strip and all the card layouts start inactive, so nothing is seen until one is
 * switched on.
 */
#include "content/screens/promotion/Parts.h"
#include "content/screens/promotion/Promotion.h"
#include "game/crosspromotion/views/BannerCPView.h"
#include "game/crosspromotion/views/InterstitialCPView.h"

namespace trevant::screens {
namespace {

using namespace kit;
using namespace PnLib::CrossPromotion;
using Orientation = InterstitialCPView::Orientation;

/// Gives the view its camera and returns its canvas. The canvas clicks the buttons, so the view must not.
Object& prepare(Object& root, ACPView& view, AdType type) {
  view.m_AdType = type;
  view.m_CheckManualInput = true;
  view.m_Camera = promotion::viewCamera(root);
  Object& sheet = root.child("Canvas");
  canvas(sheet, order::promotion).worldCamera = view.m_Camera;
  return sheet;
}

void buildBanner(Object& root) {
  auto& banner = root.add<BannerCPView>();
  Object& sheet = prepare(root, banner, AdType::Banner);
  Object& strip = bareButton(sheet, {"OnAdClicked"}, bottom({0, 110}, {1040, 200}), plateArt(Tone::navy));
  // The slide is attached before the strip is switched off, and the view keeps the button, through
  // which it can reach the strip.
  banner.m_button = slideIn(strip, {0, -240}).setActive(false).get<Button>();
  banner.m_Image = image(face(strip), "Picture", nullptr, left({112, 4}, Vec2(156)));
  banner.m_Image->preserveAspect = true;
  banner.m_RefreshRate = 10;
  label(face(strip), "Text", "promo_try", inset(215, 30, 340, 24), {.size = 52, .wrap = true});
  Object& offer = image(face(strip), "Install", buttonArt(Tone::green), right({-180, 0}, {290, 130})).object();
  label(offer, "Label", "promo_install", inset(28, 32, 28, 10), {.size = 52});
}

void addCard(Object& layout, std::string name, Vec2 pictureSize) {
  // The addition leaves room for the frame, title and buttons: a picture of 760 by 1100 gets a
  // window of 900 by 1520.
  const Vec2 size = pictureSize + Vec2(140, 420);
  Object& frame = window(layout, size, "promo_try").setName(std::move(name));
  image(frame, "Icon", nullptr, middle({0, 70}, pictureSize)).preserveAspect = true;
  pulse(button(frame, {"InstallButton"}, bottom({0, 150}, {520, 170}), {.textId = "promo_install"}));
  bareButton(frame, {"InfoButton"}, bottomLeft({110, 155}, Vec2(124)), icon("info"));
  closeButton(frame, {"CloseButton"});
}

void buildCard(Object& root) {
  constexpr std::array sizes{std::pair(InterstitialMode::Small, 0.8F), std::pair(InterstitialMode::Medium, 0.9F),
                             std::pair(InterstitialMode::Big, 1.0F)};
  auto& view = root.add<InterstitialCPView>();
  Object& sheet = prepare(root, view, AdType::Interstitial);
  view.m_SizeTypeDefault = InterstitialMode::Big;
  // Two screen shapes by three sizes make six layouts, each with an upright and a wide card, so
  // twelve cards in all.
  for (const Orientation screenShape : {Orientation::Vertical, Orientation::Horizontal}) {
    for (const auto& [size, scale] : sizes) {
      // The scale shrinks the whole layout, veil included, which is why the veil reaches far
      // beyond its parent.
      Object& layout = group(sheet, "Layout").setLocalScale(scale).setActive(false);
      promotion::veil(layout);
      addCard(layout, "Vertical", {760, 1100});
      // An upright screen has no room for the wide picture of 1700, so there it is 800 by 680, in
      // a window of 940 by 1100.
      addCard(layout, "Horizontal", screenShape == Orientation::Horizontal ? Vec2(1700, 1050) : Vec2(800, 680));
      view.m_InterstitialSetting.push_back({screenShape, layout, size});
    }
  }
}

}  // namespace

Template bannerView() { return {"BannerCPView", buildBanner}; }
Template cardView() { return {"InterstitialCPView", buildCard}; }

}  // namespace trevant::screens
