import { fileBridge } from "../core/fileBridge";
import { hasHost, invoke } from "../core/host";
import { createPersistence } from "../core/persistence";
import { useLock } from "../core/protection/lockStore";
import { thesisStore } from "./appStore";
import { appSettings } from "./appSettings";

/** Save, open, autosave and backup of the running app. */
export const persistence = createPersistence({
  store: thesisStore,
  bridge: fileBridge,
  invoke: hasHost() ? invoke : null,
  settings: () => appSettings.get(),
  now: () => Date.now(),
  confirm: (text) => window.confirm(text),
  askUnlock: (text, error) => useLock.getState().askUnlock(text, error),
  unlockFinished: () => useLock.getState().endUnlock(),
});
