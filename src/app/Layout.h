// Where every control of the window lies: places and sizes in pixels at 96
// dots per inch, inside each control's parent.
#pragma once

namespace layout {

struct Box {
  int left, top, width, height;
};

// The form as designed; the skin picture gives it its final size at start-up.
constexpr Box kForm{203, 114, 556, 362};

// On the form.
constexpr Box kImage1{0, 0, 488, 356};
constexpr Box kLabel1{140, 9, 34, 13};
constexpr Box kPanel1{408, 232, 73, 57};
constexpr Box kButton4{470, 22, 15, 6};
constexpr Box kListBox1{8, 88, 377, 201};
constexpr Box kPanel2{16, 302, 126, 21};
constexpr Box kEdit5{184, 6, 161, 19};
constexpr Box kTabbedNotebook1{8, 88, 377, 201};
constexpr Box kPanel3{408, 96, 73, 129};
constexpr Box kTrackBar1{391, 88, 9, 205};
constexpr Box kPanel8{136, 336, 217, 13};
constexpr Box kEdit10{144, 302, 233, 22};

// The control strip on Panel2.
constexpr Box kSpeedButton15{0, 0, 20, 20};
constexpr Box kMediaPlayer1{20, 1, 85, 20};
constexpr Box kSpeedButton11{105, 0, 20, 20};

// The navigation strip on Panel3.
constexpr Box kSpeedButton1{8, 14, 57, 25};
constexpr Box kSpeedButton2{8, 54, 57, 25};
constexpr Box kSpeedButton3{8, 94, 57, 25};

// The volume strip on Panel8.
constexpr Box kSpeedButton14{0, 0, 13, 13};
constexpr Box kSpeedButton12{13, 0, 25, 13};
constexpr Box kProgressBar1{38, 0, 155, 13};
constexpr Box kSpeedButton13{192, 0, 25, 13};

// The notebook's pages.
constexpr Box kPanel4{0, 0, 369, 173};
constexpr Box kSpeedButton4{16, 24, 49, 39};
constexpr Box kSpeedButton5{16, 104, 49, 39};
constexpr Box kButton2{0, 16, 105, 25};
constexpr Box kButton3{0, 48, 105, 25};
constexpr Box kWeekIndicator{0, 84, 105, 21};
constexpr Box kButton8{0, 112, 105, 25};
constexpr Box kCheckBox1{120, 16, 240, 21};
constexpr Box kLabel2{136, 46, 110, 16};
constexpr Box kSpinEdit1{250, 43, 60, 21};
constexpr Box kCheckBox2{120, 72, 240, 21};
constexpr Box kCheckBox3{120, 100, 240, 34};
constexpr Box kMemo3{112, 0, 257, 169};
constexpr Box kPanel5{0, 0, 369, 172};
constexpr Box kSpeedButton6{16, 8, 49, 39};
constexpr Box kSpeedButton7{16, 56, 49, 39};
constexpr Box kMemo4{104, 8, 257, 153};

}  // namespace layout
