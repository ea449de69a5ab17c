// The application's one thesis store. Logic reads and changes it through
// `thesisStore.getState()`; views subscribe with `useThesis` (core/useThesis.ts),
// other code with `thesisStore.subscribe`.
import { buildNotesIndex } from "../citations/styles/notesIndex";
import { buildOutline } from "../editor/outline";
import { renumberTitles } from "../editor/renumber";
import { windowActivitySignals } from "./activeTime";
import { createThesisStore } from "./thesisStore";

export const thesisStore = createThesisStore({
  activity: typeof window === "undefined" ? null : windowActivitySignals(window),
  derived: { computeOutline: buildOutline, computeNotesIndex: buildNotesIndex, renumberTitles },
});
