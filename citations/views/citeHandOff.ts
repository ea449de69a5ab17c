// "Nuova fonte" in the citation dialog opens the source form in its place (one
// dialog at a time); what the student had chosen and typed waits here so the
// citation dialog comes back as it was, with the new source chosen.

export interface CiteInProgress {
  citeId: string | null;
  sourceId: string | null;
  locator: string;
}

let waiting: CiteInProgress | null = null;

export function handOffCite(state: CiteInProgress): void {
  waiting = { ...state };
}

/** The waiting citation, once: whoever takes it owns it. */
export function takeCite(): CiteInProgress | null {
  const taken = waiting;
  waiting = null;
  return taken;
}
