// The supervisor review of the running app: its files go to the backup folder's
// "Revisione" folder on the desktop, or through the save dialog.
import { buildNotesIndex } from "../citations/styles";
import { reviewFolder, writeIntoFolder } from "../core/backup";
import { fileBridge } from "../core/fileBridge";
import { hasHost, invoke } from "../core/host";
import { useLock } from "../core/protection/lockStore";
import { flushEditor } from "../core/flushEditor";
import { freezeThesis } from "../review/freeze";
import { createReview } from "../review/reviewActions";
import type { ConfirmStep } from "../review/reviewView";
import { appSettings } from "./appSettings";
import { thesisStore } from "./appStore";
import { persistence } from "./persistence";

const host = hasHost() ? invoke : null;

export const review = createReview({
  store: thesisStore,
  now: () => Date.now(),
  reviewFolder: (thesis) => reviewFolder(host, appSettings.get(), thesis),
  writeIntoFolder: (folder, name, data) => (host ? writeIntoFolder(host, folder, name, data) : Promise.reject(new Error("no host"))),
  files: fileBridge,
  saveThesis: () => persistence.saveThesis(false),
  // Loaded on first use, so the Word writer never weighs on opening the app.
  writeDocx: async (input, closing) => (await import("../output/docx/exportDocx")).exportDocx(input, { closing }),
  notesOf: buildNotesIndex,
});

export const confirmWithPassword: ConfirmStep = (reason) => useLock.getState().askConfirmPassword(reason);

export const freezeFinalVersion = (code: string) =>
  freezeThesis({ store: thesisStore, now: () => Date.now(), flushEditor, saveThesis: () => persistence.saveThesis(false) }, code);
