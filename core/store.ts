// Where views find the app's one thesis store until they take it from React
// context. The store itself is made by the shell (shell/appStore.ts), which alone
// knows the builders of the derived values; it installs it here before the first
// view renders. Logic never reads this: it is handed its store.
import type { ThesisStore } from "./thesisStore";

let installed: ThesisStore | null = null;

export function installThesisStore(store: ThesisStore): void {
  installed = store;
}

function current(): ThesisStore {
  if (!installed) throw new Error("the app's thesis store is not installed yet");
  return installed;
}

export const thesisStore: ThesisStore = {
  getState: () => current().getState(),
  getInitialState: () => current().getInitialState(),
  setState: ((partial, replace) => current().setState(partial as never, replace as never)) as ThesisStore["setState"],
  subscribe: (listener) => current().subscribe(listener),
};
