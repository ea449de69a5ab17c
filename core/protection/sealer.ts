// The file text of the open thesis: plain, or sealed when it is protected. A
// save and the backup right after it write the same version, and sealing it
// again would be the same work twice; the last sealed text is kept for as long
// as neither the thesis nor its protection changes.
import { joinBytes } from "../bytes";
import { pieceJson, serializeThesis, thesisFileSegments } from "../thesisFile";
import type { ProtectionState } from "../thesisState";
import type { Thesis } from "../thesisTypes";
import { sealBytes } from "./envelope";

const SLICE_MS = 4;
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * The UTF-8 bytes of `serializeThesis(thesis)`, encoded piece by piece (reusing
 * the texts the file writer keeps for unchanged pieces) in slices beside typing,
 * without ever joining the whole file into one string first.
 */
export async function thesisFileBytes(thesis: Thesis, clock: () => number = () => performance.now()): Promise<Uint8Array> {
  const encoder = new TextEncoder();
  const chunks: Uint8Array[] = [];
  let sliceStart = clock();
  for (const segment of thesisFileSegments(thesis)) {
    const chunk = encoder.encode(typeof segment === "string" ? segment : pieceJson(segment));
    chunks.push(chunk);
    if (clock() - sliceStart > SLICE_MS) {
      await nextTask();
      sliceStart = clock();
    }
  }
  return joinBytes(chunks);
}

export function createSealer(seal = async (thesis: Thesis, state: ProtectionState) => sealBytes(await thesisFileBytes(thesis), state)) {
  let last: { thesis: Thesis; state: ProtectionState; text: Promise<string> } | null = null;
  return function fileText(thesis: Thesis, state: ProtectionState | null): Promise<string> {
    if (!state) return Promise.resolve(serializeThesis(thesis));
    if (last && last.thesis === thesis && last.state === state) return last.text;
    const text = seal(thesis, state);
    const entry = { thesis, state, text };
    last = entry;
    // A failed seal is tried afresh next time.
    text.catch(() => {
      if (last === entry) last = null;
    });
    return text;
  };
}
