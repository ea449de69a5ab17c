// The file text of the open thesis: plain, or sealed when it is protected. A
// save and the backup right after it write the same version, and sealing it
// again would be the same work twice; the last sealed text is kept for as long
// as neither the thesis nor its protection changes.
import { serializeThesis } from "../thesisFile";
import type { ProtectionState } from "../thesisState";
import type { Thesis } from "../thesisTypes";
import { sealWithState } from "./envelope";

export function createSealer(seal: typeof sealWithState = sealWithState) {
  let last: { thesis: Thesis; state: ProtectionState; text: Promise<string> } | null = null;
  return function fileText(thesis: Thesis, state: ProtectionState | null): Promise<string> {
    if (!state) return Promise.resolve(serializeThesis(thesis));
    if (last && last.thesis === thesis && last.state === state) return last.text;
    const text = seal(serializeThesis(thesis), state);
    const entry = { thesis, state, text };
    last = entry;
    // A failed seal is tried afresh next time.
    text.catch(() => {
      if (last === entry) last = null;
    });
    return text;
  };
}
