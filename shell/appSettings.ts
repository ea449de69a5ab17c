import { useStore } from "zustand";
import { hasHost, invoke } from "../core/host";
import { logWarn } from "../base/log";
import { createSettingsStore, type SettingsState } from "./settingsStore";
import { showToast } from "./toasts";

// The storage getter itself throws where the browser forbids storage; the store
// logs that like any other failed read or write.
const storage = {
  getItem: (key: string) => window.localStorage.getItem(key),
  setItem: (key: string, value: string) => window.localStorage.setItem(key, value),
};

/** The one settings store of the running app; other modules read it with `appSettings.get()`. */
export const appSettings = createSettingsStore({
  invoke: hasHost() ? invoke : null,
  storage,
  now: () => Date.now(),
  toast: showToast,
  log: logWarn,
});

export function useSettings<T>(selector: (state: SettingsState) => T): T {
  return useStore(appSettings.state, selector);
}
