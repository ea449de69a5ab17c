// The views' hook on the thesis store: a component re-renders when the selected
// value changes identity, so select the smallest part a view shows.
import { useStore } from "zustand";
import { thesisStore } from "./store";
import type { ThesisState } from "./thesisStore";

export function useThesis<T>(selector: (state: ThesisState) => T): T {
  return useStore(thesisStore, selector);
}
