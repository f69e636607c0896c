// The controls the form is built from, one file each. Each wraps one Qt
// widget and offers the properties and events the program uses; texts are
// bytes (shown as UTF-8), and every event runs its handler under the
// application's protection.
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/OpenDialog.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/SpinEdit.h"
#include "platform/controls/TabbedNotebook.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TrackBar.h"
