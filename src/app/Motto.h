// The motto the title field shows at start and after every reset.
#pragma once

inline constexpr char kMotto[] = "   Give you happiness everymorning.";
