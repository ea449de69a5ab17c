// Figures for the desktop host: cold start, the channel's round trip and a large
// write through it. Printed, never asserted.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, expect, it } from "vitest";
import { binary, isolatedEnv, launchApp, PAGE_CALL, startKeyring, type RunningApp } from "../e2e/desktop/app";
import { serializeThesis } from "../core/thesisFile";
import { generateBigThesis } from "../testdata/generate-thesis";
import { removeHome, startedAppProcesses } from "../e2e/desktop/processes";
import { report, summarize } from "./report";

async function coldStartMs(): Promise<number> {
  const home = mkdtempSync(join(tmpdir(), "folium-bench-"));
  const keyring = await startKeyring(home);
  const env = { ...isolatedEnv(home), FOLIUM_REPORT_STARTUP: "1" };
  const child = spawn(binary, [], { env, stdio: ["ignore", "ignore", "pipe"] });
  try {
    return await new Promise<number>((resolve, reject) => {
      let err = "";
      const timer = setTimeout(() => reject(new Error("no first command within 30 s")), 30_000);
      child.stderr.on("data", (chunk: Buffer) => {
        err += chunk.toString();
        const m = /\[startup\] first command after ([\d.]+) ms/.exec(err);
        if (m) {
          clearTimeout(timer);
          resolve(Number(m[1]));
        }
      });
    });
  } finally {
    // The host's WebKit helpers and the keyring write into the home until they end.
    const pids = startedAppProcesses();
    child.kill("SIGKILL");
    keyring.kill("SIGTERM");
    await removeHome(home, pids);
  }
}

let app: RunningApp | undefined;
afterAll(async () => {
  if (!app) return;
  const pids = startedAppProcesses();
  await app.stop();
  await removeHome(app.home, pids);
});

it("cold start, process start to the page's first command", async () => {
  const runs: number[] = [];
  for (let i = 0; i < 5; i++) runs.push(await coldStartMs());
  report("cold start to first command", summarize(runs), "ms");
});

it("channel round trip and a 10 MB write", async () => {
  app = await launchApp([], { keepHome: true });
  const times = await app.session.executeAsync<{ roundTrips: number[]; write: number[]; transport: number[] }>(`
    const [path, done] = arguments;
    ${PAGE_CALL}
    (async () => {
      // The page's clock is coarse (1 ms), so each sample is the mean of a batch of calls.
      const roundTrips = [];
      for (let batch = 0; batch < 20; batch++) {
        const t = performance.now();
        for (let i = 0; i < 50; i++) await call("paths_exist", { paths: [] });
        roundTrips.push((performance.now() - t) / 50);
      }
      const contents = "Lorem ipsum dolor sit amet, perché è così. ".repeat(250000).slice(0, 10 * 1024 * 1024);
      const write = [];
      for (let i = 0; i < 5; i++) {
        const t = performance.now();
        await call("write_text_file", { path, contents });
        write.push(performance.now() - t);
      }
      const transport = [];
      for (let i = 0; i < 5; i++) {
        const t = performance.now();
        await call("paths_exist", { paths: [contents] });
        transport.push(performance.now() - t);
      }
      done({ roundTrips, write, transport });
    })().catch((err) => done({ error: String(err) }));
  `, [join(app.home, "big.txt")]);
  report("channel round trip", summarize(times.roundTrips), "ms");
  report("10 MB write_text_file", summarize(times.write), "ms");
  report("10 MB through the channel, no write", summarize(times.transport), "ms");
});

it("the 300-page thesis through the host: read its file, save it back", async () => {
  const text = serializeThesis(generateBigThesis(1));
  app ??= await launchApp([], { keepHome: true });
  const source = join(app.home, "grande.folium");
  writeFileSync(source, text);
  // The text goes in and out through the host: handing 16 MB to the page through
  // the test driver would measure the driver.
  const times = await app.session.executeAsync<{ save: number[]; read: number[] }>(`
    const [source, done] = arguments;
    ${PAGE_CALL}
    (async () => {
      const save = [], read = [];
      for (let i = 0; i < 5; i++) {
        let t = performance.now();
        const contents = await call("read_text_file", { path: source });
        read.push(performance.now() - t);
        t = performance.now();
        await call("write_text_file", { path: source + ".copy", contents });
        save.push(performance.now() - t);
      }
      done({ save, read });
    })().catch((err) => done({ error: String(err) }));
  `, [source]);
  expect(readFileSync(`${source}.copy`, "utf8")).toBe(text);
  process.stdout.write(`bench: thesis file: ${(text.length / 1e6).toFixed(1)} MB\n`);
  report("read the thesis through the host (read_text_file)", summarize(times.read), "ms");
  report("save the thesis through the host (write_text_file)", summarize(times.save), "ms");
});

it("the host's main loop while the 300-page thesis is read and saved", async () => {
  const text = serializeThesis(generateBigThesis(1));
  app ??= await launchApp([], { keepHome: true });
  const source = join(app.home, "stallo.folium");
  writeFileSync(source, text);
  // Each sample is the longest the host's main loop (which also carries the
  // window's input) was held during one command.
  const stalls = await app.session.executeAsync<Record<string, number[]>>(`
    const [source, done] = arguments;
    ${PAGE_CALL}
    const watched = async (run) => {
      await call("loop_watch_start", {});
      await run();
      return (await call("loop_watch_stop", {})).maxStallMs;
    };
    (async () => {
      const out = { idle: [], read: [], write: [], autosave: [] };
      let contents = "";
      for (let i = 0; i < 5; i++) {
        out.idle.push(await watched(() => new Promise((resolve) => setTimeout(resolve, 300))));
        out.read.push(await watched(async () => { contents = await call("read_text_file", { path: source }); }));
        out.write.push(await watched(() => call("write_text_file", { path: source + ".copy", contents })));
        out.autosave.push(await watched(() => call("autosave_write", { contents, path: source + ".copy" })));
      }
      done(out);
    })().catch((err) => done({ error: String(err) }));
  `, [source]);
  report("host main loop, longest stall: 300 ms with nothing asked of the host", summarize(stalls.idle!), "ms");
  report("host main loop, longest stall: read_text_file of the thesis", summarize(stalls.read!), "ms");
  report("host main loop, longest stall: write_text_file of the thesis", summarize(stalls.write!), "ms");
  report("host main loop, longest stall: autosave_write with the thesis file", summarize(stalls.autosave!), "ms");
});

it("the 300-page thesis saved by pieces: all sent vs. all read back from the last save", async () => {
  const text = serializeThesis(generateBigThesis(1));
  app ??= await launchApp([], { keepHome: true });
  const source = join(app.home, "pezzi.folium");
  writeFileSync(source, text);
  const times = await app.session.executeAsync<Record<string, number[]>>(`
    const [source, done] = arguments;
    ${PAGE_CALL}
    const watched = async (run) => {
      await call("loop_watch_start", {});
      const t = performance.now();
      await run();
      const ms = performance.now() - t;
      return { ms, stall: (await call("loop_watch_stop", {})).maxStallMs };
    };
    (async () => {
      const contents = await call("read_text_file", { path: source });
      // About a chapter's worth of blocks per piece.
      const pieces = [];
      for (let at = 0, i = 0; at < contents.length; at += 50000, i++) pieces.push(["p-" + i, contents.slice(at, at + 50000)]);
      const parts = pieces.map(([key]) => ({ piece: key }));
      const target = source + ".saved";
      const out = { staged: [], stagedStall: [], indexed: [], indexedStall: [] };
      for (let i = 0; i < 5; i++) {
        const r = await watched(async () => {
          for (let at = 0; at < pieces.length; at += 20) await call("thesis_pieces", { pieces: pieces.slice(at, at + 20) });
          const answer = await call("thesis_write", { parts, autosave: true, path: target });
          if (answer.missing.length) throw new Error("missing after staging: " + answer.missing.length);
        });
        out.staged.push(r.ms);
        out.stagedStall.push(r.stall);
      }
      for (let i = 0; i < 5; i++) {
        const r = await watched(async () => {
          const answer = await call("thesis_write", { parts, autosave: true, path: target });
          if (answer.missing.length) throw new Error("missing when read back: " + answer.missing.length);
        });
        out.indexed.push(r.ms);
        out.indexedStall.push(r.stall);
      }
      done(out);
    })().catch((err) => done({ error: String(err) }));
  `, [source]);
  expect(times.error).toBeUndefined();
  expect(readFileSync(`${source}.saved`, "utf8")).toBe(text);
  report("thesis_write of the thesis, every piece sent (staging included)", summarize(times.staged!), "ms");
  report("thesis_write of the thesis, every piece read back", summarize(times.indexed!), "ms");
  report("host main loop, longest stall: thesis_write, every piece sent", summarize(times.stagedStall!), "ms");
  report("host main loop, longest stall: thesis_write, every piece read back", summarize(times.indexedStall!), "ms");
});
