// The views' way to the thesis store. The shell hands the app's store down
// through React context and a test hands its own, so no view imports a store
// and no view test needs a module mock. A component re-renders when the
// selected value changes identity, so select the smallest part a view shows.
import { createContext, useContext } from "react";
import { useStore } from "zustand";
import type { ThesisState, ThesisStore } from "./thesisStore";

export const ThesisStoreContext = createContext<ThesisStore | null>(null);

/** The store itself, for event handlers: reading it this way subscribes to nothing. */
export function useThesisStore(): ThesisStore {
  const store = useContext(ThesisStoreContext);
  if (!store) throw new Error("no thesis store above this view");
  return store;
}

export function useThesis<T>(selector: (state: ThesisState) => T): T {
  return useStore(useThesisStore(), selector);
}
