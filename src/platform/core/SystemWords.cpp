// The system's words through POSIX locale objects: strerror_l and a thread's
// own locale (uselocale), so that neither the process's locale nor another
// thread's texts change.
#include "platform/core/SystemWords.h"

#include <locale.h>  // NOLINT(modernize-deprecated-headers): newlocale and uselocale are POSIX
#include <string.h>  // NOLINT(modernize-deprecated-headers): strerror_l is POSIX

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

namespace {

locale_t EnglishLocale() {
  static const locale_t kEnglish = newlocale(LC_ALL_MASK, "C", nullptr);
  return kEnglish;
}

// The user's locale for the system's words; the C locale while the program
// speaks English. A locale replaced is kept, not freed: a streaming thread
// may still be reading words in it.
std::atomic<locale_t> user_words{nullptr};

locale_t UserLocale() {
  const locale_t user = user_words.load();
  return user ? user : EnglishLocale();
}

// Every user's locale made, freed only when the process ends.
struct MadeLocales {
  MadeLocales() = default;
  MadeLocales(const MadeLocales&) = delete;
  MadeLocales& operator=(const MadeLocales&) = delete;
  ~MadeLocales() {
    user_words.store(nullptr);
    for (const locale_t made : all) freelocale(made);
  }
  std::vector<locale_t> all;
};

}  // namespace

void UseSystemWordsOf(const char* locale) {
  static std::mutex made_mutex;
  static MadeLocales made;
  locale_t user = nullptr;
  if (locale) {
    // Only the messages' category: numbers and dates are not the box's concern.
    const locale_t base = duplocale(EnglishLocale());
    user = base ? newlocale(LC_MESSAGES_MASK, locale, base) : nullptr;
    if (!user && base) freelocale(base);
    if (user) {
      const std::lock_guard<std::mutex> lock(made_mutex);
      made.all.push_back(user);
    }
  }
  user_words.store(user);
}

std::string EnglishReason(int error) {
  return strerror_l(error, EnglishLocale());
}

ErrorWords SystemReason(int error) {
  return ErrorWords::OfSystem(EnglishReason(error), strerror_l(error, UserLocale()));
}

SystemWordsScope::SystemWordsScope(For reader)
    : previous_(uselocale(reader == For::Log ? EnglishLocale() : UserLocale())) {}

SystemWordsScope::~SystemWordsScope() {
  uselocale(static_cast<locale_t>(previous_));
}

}  // namespace platform
