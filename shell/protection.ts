import { createProtectionActions } from "../core/protection/protectionActions";
import { thesisStore } from "./appStore";
import { persistence } from "./persistence";

/** Protection of the running app's thesis; each change is saved through the app's persistence. */
export const protection = createProtectionActions({
  store: thesisStore,
  save: persistence.saveThesis,
  rewriteAutosaveCopy: persistence.rewriteAutosaveCopy,
});
