// Hands the app's store to every view below it (see core/useThesis.ts).
import type { ReactNode } from "react";
import { ThesisStoreContext } from "../core/useThesis";
import { thesisStore } from "./appStore";

export function ThesisStoreProvider({ children }: { children: ReactNode }) {
  return <ThesisStoreContext value={thesisStore}>{children}</ThesisStoreContext>;
}
