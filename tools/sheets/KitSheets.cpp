/*
 * Draws two sample screens out of the interface kit, one with the logo and all icons of the
 * picture folder, one with the widgets in a window. Each is a function that fills an empty root
 * object. screenKit wraps it in a template, places it, lets a second pass, takes one picture and
 * clears the studio for the next.
 */
#include "content/screens/kit/Kit.h"
#include "engine/io/Files.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

using namespace kit;

void buildIcons(Object& root) {
  constexpr int columns = 7;
  constexpr float step = 150;
  screen(root);
  backdrop(root);
  image(root, "Logo", logo(), top({0, -240}, logo()->size() * 0.9F));
  int index = 0;
  for (const std::filesystem::path file : assets().list("pictures/icons")) {
    // Centres seven columns on 0 and counts rows downwards. Icon 9 gets cell (-1, -1), which lands
    // at (-150, -690).
    const Vec2 cell(index % columns - columns / 2, -(index / columns));
    iconImage(root, file.stem().string(), top(cell * step - Vec2(0, 540), Vec2(128)));
    ++index;
  }
}

void buildWidgets(Object& root) {
  popUp(root);
  Object& frame = window(root, {940, 1600});
  closeButton(frame, {});
  // The text is set on the component itself, with Latin and Cyrillic letters to show both
  // alphabets in one picture.
  ribbon(frame, {}, top({0, -22}, {700, 170})).object().get<Text>()->text = "Title Заголовок";
  rays(frame, top({0, -400}, Vec2(700)));
  iconImage(frame, "gift", top({0, -400}, Vec2(280)));
  sparkles(frame, top({0, -400}, Vec2(500)));
  coinCounter(frame, top({-230, -190}, {320, 84})).text = "12.500";
  text(card(frame, "Card", middle({}, {800, 240})), "Text",
       "A sentence that is long enough to wrap onto a second line.", fill(40), sentence(46, palette::ink));
  for (int tone = 0; tone <= static_cast<int>(Tone::cream); ++tone) {
    // Five tones fill a row. Tone 6 is second in the second row, at x = -165 and y = -260 - 170 =
    // -430.
    const Vec2 at((tone % 5 - 2) * 165, -260 - tone / 5 * 170);
    iconButton(frame, {}, middle(at, {150, 160}), "play", static_cast<Tone>(tone));
  }
  text(face(button(frame, {}, bottom({0, 170}, {600, 190}))), "Caption", "PLAY", inset(0, 22, 0, 0), {.size = 90});
}

}  // namespace

void screenKit(Studio& studio) {
  for (const auto build : {buildIcons, buildWidgets}) {
    studio.place(Template("Kit", build));
    studio.advance(1);
    studio.snap();
    studio.clear();
  }
}

}  // namespace trevant::sheets
