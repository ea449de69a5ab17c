// The application's one thesis store, wired here because only the shell sees
// every subsystem: the editor builds the outline and renumbers titles, the
// citations build the notes index. The shell's logic reads and changes it
// through `thesisStore.getState()`; views reach it through `ThesisStoreProvider`.
import { windowActivitySignals } from "../core/activeTime";
import type { DerivedComputations } from "../core/derived";
import { createThesisStore } from "../core/thesisStore";
import { buildNotesIndex } from "../citations/styles/notesIndex";
import { buildOutline } from "../editor/outline";
import { renumberTitles } from "../editor/renumber";
import { thesisInLanguage } from "../services/translation/thesisInLanguage";

export const appDerived: Partial<DerivedComputations> = {
  computeOutline: buildOutline,
  computeNotesIndex: buildNotesIndex,
  renumberTitles,
  thesisInLanguage,
};

export const thesisStore = createThesisStore({
  activity: typeof window === "undefined" ? null : windowActivitySignals(window),
  derived: appDerived,
});
