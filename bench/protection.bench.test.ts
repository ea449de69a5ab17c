// Figures for a password-protected thesis: unlocking (one key derivation at the
// default count, and at the highest count a file may carry), and sealing the
// 300-page thesis for a save. WebCrypto in Node, the same calls the page makes.
// Printed, never asserted.
import { it } from "vitest";
import { createEnvelope, DEFAULT_ITERATIONS, MAX_ITERATIONS, openEnvelope, sealBytes } from "../core/protection/envelope";
import { generateRecoveryCode } from "../core/protection/recoveryCode";
import { thesisFileBytes } from "../core/protection/sealer";
import { serializeThesis } from "../core/thesisFile";
import { generateBigThesis } from "../testdata/generate-thesis";
import { note, report, summarize, timeRuns } from "./report";

/**
 * Runs `work` beside a chain of zero-delay timers, as typing would wait beside a save:
 * each gap is a stretch the loop could not run anything else.
 */
async function besideLoop(work: () => Promise<unknown>): Promise<number[]> {
  const gaps: number[] = [];
  let running = true;
  let last = performance.now();
  const tick = () => {
    const now = performance.now();
    gaps.push(now - last);
    last = now;
    if (running) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
  await work();
  running = false;
  return gaps;
}

it("protection: unlocking and sealing", async () => {
  const small = '{"folium":1}';
  const code = generateRecoveryCode();
  const { envelope } = await createEnvelope(small, "una password lunga", code);
  report(`protection: unlock with the password (${DEFAULT_ITERATIONS.toLocaleString("en")} iterations)`, summarize(await timeRuns(5, () => openEnvelope(envelope, "una password lunga", "password"))), "ms");
  const ceiling = await createEnvelope(small, "una password lunga", code, undefined, { iterations: MAX_ITERATIONS });
  report(`protection: unlock at the highest count a file may carry (${MAX_ITERATIONS.toLocaleString("en")})`, summarize(await timeRuns(2, () => openEnvelope(ceiling.envelope, "una password lunga", "password"))), "ms");
  const text = serializeThesis(generateBigThesis(1));
  const bytes = new TextEncoder().encode(text);
  const { state } = await createEnvelope(small, "una password lunga", code);
  note(`protection: the 300-page thesis is ${(bytes.length / 1e6).toFixed(1)} MB`);
  report("protection: seal the 300-page thesis for a save", summarize(await timeRuns(5, () => sealBytes(bytes, state))), "ms");

  // The save's own path: the thesis encoded piece by piece, encrypted, written out in slices.
  const thesis = generateBigThesis(1);
  const longest: number[] = [];
  const busy: number[] = [];
  for (let run = 0; run < 3; run++) {
    const gaps = await besideLoop(async () => sealBytes(await thesisFileBytes(thesis), state));
    longest.push(Math.max(...gaps));
    // A free loop turns a zero-delay timer in about a millisecond: the rest was the save's work.
    busy.push(gaps.reduce((sum, gap) => sum + Math.max(0, gap - 1), 0));
  }
  report("protection: sealing the 300-page thesis for a save, the longest stretch the loop could not run", summarize(longest), "ms");
  report("protection: sealing the 300-page thesis for a save, the loop's time spent on it (encryption itself runs beside it)", summarize(busy), "ms");
});
