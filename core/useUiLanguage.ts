// The views' hook on the interface language. The language itself lives in the
// React-free base floor; this adapter sits beside `useThesis` because views on
// every floor above core use it, the chapter editor included.
import { useSyncExternalStore } from "react";
import { subscribeUiLanguage, uiLanguageState, type UiLanguageState } from "../base/i18n";

/** Re-renders when the selected part of the language state changes. */
export function useUiLanguage<T>(selector: (state: UiLanguageState) => T): T {
  return useSyncExternalStore(subscribeUiLanguage, () => selector(uiLanguageState()));
}
