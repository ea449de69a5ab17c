// Figures for a password-protected thesis: unlocking (one key derivation at the
// default count, and at the highest count a file may carry), and sealing the
// 300-page thesis for a save. WebCrypto in Node, the same calls the page makes.
// Printed, never asserted.
import { it } from "vitest";
import { createEnvelope, DEFAULT_ITERATIONS, MAX_ITERATIONS, openEnvelope, sealBytes } from "../core/protection/envelope";
import { generateRecoveryCode } from "../core/protection/recoveryCode";
import { serializeThesis } from "../core/thesisFile";
import { generateBigThesis } from "../testdata/generate-thesis";
import { note, report, summarize, timeRuns } from "./report";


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
});
