// The store the citations' view tests run on: the real notes index, outline and
// title renumbering, as in the app, so cited counts and note texts are the real ones.
import { createThesisStore, type ThesisStore } from "../../core/thesisStore";
import { buildOutline } from "../../editor/outline";
import { renumberTitles } from "../../editor/renumber";
import { buildNotesIndex } from "../styles/notesIndex";

export function citationsTestStore(): ThesisStore {
  return createThesisStore({ derived: { computeOutline: buildOutline, computeNotesIndex: buildNotesIndex, renumberTitles } });
}
