import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, symlinkSync, writeFileSync, existsSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { binary, closeWindowTool, launchApp, secondStart, waitFor, type RunningApp } from "./app";
import { writeThesis } from "./thesisFiles";

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

describe("desktop host", () => {
  it("serves the app and answers commands through the channel", async () => {
    app = await launchApp();
    const file = join(app.home, "note.txt");
    await app.invoke("write_text_file", { path: file, contents: "perché" });
    expect(readFileSync(file, "utf8")).toBe("perché");
    expect(await app.invoke("read_text_file", { path: file })).toBe("perché");
    await expect(app.invoke("read_text_file", {})).rejects.toThrow(/path/);
    await expect(app.invoke("no_such_command", {})).rejects.toThrow();
    // A file the page reads through a ticket arrives whole, once.
    const bytes = Buffer.from([0x25, 0x50, 0x44, 0x46, 0, 0xff, 0xfe, 0x0a]);
    writeFileSync(join(app.home, "a.pdf"), bytes);
    const { ticket, size } = await app.invoke<{ ticket: string; size: number }>("file_ticket", { path: join(app.home, "a.pdf") });
    expect(size).toBe(bytes.length);
    const fetched = await app.session.executeAsync<{ first: number[] | string; again: string }>(`
      const [ticket, done] = arguments;
      const read = (url) => fetch(url).then((r) => r.ok ? r.arrayBuffer().then((b) => Array.from(new Uint8Array(b))) : "status " + r.status, (e) => "refused");
      read("/.file/" + ticket).then((first) => read("/.file/" + ticket).then((again) => done({ first, again })));
    `, [ticket]);
    expect(fetched).toEqual({ first: [...bytes], again: "refused" });
    // The page is held to its content-security policy: inline script must not run.
    const inlineRan = await app.session.executeAsync<boolean>(`
      const done = arguments[arguments.length - 1];
      const s = document.createElement("script");
      s.textContent = "window.__inlineRan = true";
      document.body.appendChild(s);
      setTimeout(() => done(window.__inlineRan === true), 100);
    `);
    expect(inlineRan).toBe(false);
    // The thesis fonts that ship with the app come from its own assets, offline.
    const loaded = await app.session.executeAsync<string[]>(`
      const done = arguments[arguments.length - 1];
      const families = ["EB Garamond Variable", "Lora Variable", "Source Serif 4 Variable", "Libre Baskerville", "Inter Variable"];
      Promise.all(families.map((f) => document.fonts.load("16px '" + f + "'", "Aà"))).then(
        (faces) => done(faces.map((list, i) => list.length > 0 ? families[i] : "missing " + families[i])),
        (error) => done(["failed: " + error]),
      );
    `);
    expect(loaded).toEqual(["EB Garamond Variable", "Lora Variable", "Source Serif 4 Variable", "Libre Baskerville", "Inter Variable"]);
  });

  it("queues files handed over at start and by a second start, announcing each hand-over once", async () => {
    const dir = join(process.env.TMPDIR ?? "/tmp", `folium-files-${process.pid}`);
    mkdirSync(dir, { recursive: true });
    const first = join(dir, "Prima.FOLIUM");
    writeThesis(first, "Prima");
    app = await launchApp([first, join(dir, "missing.folium")]);
    // The page takes the start-up files itself as its first command, and opens the last.
    const title = () => app!.session.execute<string>("return document.title;");
    expect(await waitFor(title, (t) => t.includes("Prima"))).toBe("Prima — Folium");
    expect(await app.invoke("take_open_files")).toEqual([]);
    // Only what the second start hands over counts from here: the page may have taken
    // the start-up files after the recording began.
    await app.session.execute("window.__testTaken = [];");

    const a = join(dir, "a.folium");
    const b = join(dir, "b.folium");
    writeThesis(a, "A");
    writeThesis(b, "B");
    mkdirSync(join(dir, "cartella.folium"), { recursive: true });
    expect(await secondStart(app.env, ["b.folium", a, "cartella.folium"], dir)).toBe(0);
    const events = await waitFor(app.events, (e) => e.length > 0);
    expect(events).toEqual([{ name: "folium://open-files", payload: null }]);
    // The page answers the event by taking the files, in the order they were given.
    const taken = await waitFor(app.takenFiles, (t) => t.some((files) => files.length > 0));
    expect(taken.filter((files) => files.length > 0)).toEqual([[b, a]]);
    expect(await waitFor(title, (t) => t.startsWith("A"))).toBe("A — Folium");
    expect(await app.invoke("take_open_files")).toEqual([]);

    // Without files a second start only raises the window: no event.
    expect(await secondStart(app.env, [])).toBe(0);
    await new Promise((r) => setTimeout(r, 500));
    expect(await app.events()).toHaveLength(1);
  });

  it("keeps the window on close until the front end confirms", async () => {
    app = await launchApp();
    // Unsaved words make the page hold the close open (it asks the student).
    await app.session.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Nuova tesi").click();`);
    await app.session.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Inizia a scrivere").click();`);
    await app.session.type(await app.session.findElement(".chapter-text"), "x");
    await waitFor(() => app!.session.execute<string>("return document.title;"), (t) => t.startsWith("• "));
    execFileSync(closeWindowTool, [String(app.pid)]);
    let events = await waitFor(app.events, (e) => e.length >= 1);
    expect(events).toEqual([{ name: "folium://close-requested", payload: null }]);
    expect(app.alive()).toBe(true);
    // The user chose Cancel; a second close asks again.
    execFileSync(closeWindowTool, [String(app.pid)]);
    events = await waitFor(app.events, (e) => e.length >= 2);
    expect(events).toHaveLength(2);

    await app.invoke("confirm_exit").catch(() => undefined);
    const pid = app.pid;
    const gone = await waitFor(async () => app!.alive(), (alive) => !alive);
    expect(gone, `process ${pid} still running`).toBe(false);
  });

  it("refuses commands that come from a frame inside the page", async () => {
    app = await launchApp();
    const target = join(app.home, "from-frame.txt");
    await app.session.execute(`
      const frame = document.createElement("iframe");
      frame.id = "probe";
      document.body.appendChild(frame);
    `);
    const frame = await app.session.findElement("#probe");
    await app.session.switchToFrame(frame);
    const outcome = await app.session.executeAsync<{ direct: string; relayed: string }>(`
      const [path, done] = arguments;
      let direct = "available";
      try { window.webkit.messageHandlers.folium.postMessage("{}"); } catch (err) { direct = "refused"; }
      window.addEventListener("message", (event) => {
        if (event.data && event.data.foliumReply === 7) done({ direct, relayed: event.data.ok ? "answered" : event.data.error });
      });
      window.parent.postMessage({ foliumCall: 7, cmd: "write_text_file", args: { path, contents: "x" } }, "*");
      setTimeout(() => done({ direct, relayed: "no answer" }), 3000);
    `, [target]);
    // A frame of the app's own origin can reach the top window's objects and
    // dispatch a made-up message there, naming the top window as its source.
    const forged = join(app.home, "forged.txt");
    await app.session.execute(`
      const [path] = arguments;
      parent.dispatchEvent(new MessageEvent("message", {
        data: { foliumCall: 8, cmd: "write_text_file", args: { path, contents: "x" } }, source: parent }));
    `, [forged]);
    await app.session.switchToFrame(null);
    expect(outcome.direct).toBe("refused");
    expect(outcome.relayed).toMatch(/rifiutato/);
    expect(existsSync(target)).toBe(false);
    // Commands run in the order the bridge took them: once a later one has
    // answered, a forged one let through would have written its file.
    await app.invoke("write_text_file", { path: join(app.home, "later.txt"), contents: "y" });
    expect(existsSync(forged)).toBe(false);
  });

  it("prints the page straight to a PDF of the requested size", async () => {
    app = await launchApp();
    // Links planted at names a print could be expected to use lead nowhere it writes.
    const victim = join(app.home, "victim.txt");
    writeFileSync(victim, "someone else's");
    for (const serial of [1, 2]) symlinkSync(victim, join(app.home, "tmp", `folium-${app.pid}-${serial}.pdf`));
    // A4 and A5 from the paper table; the printer rounds to whole points at most.
    for (const [width, height] of [[595.28, 841.89], [419.53, 595.28]] as const) {
      const base64 = await app.invoke<string>("print_to_pdf", { widthPt: width, heightPt: height });
      const pdf = join(app.home, "page.pdf");
      writeFileSync(pdf, Buffer.from(base64, "base64"));
      const info = execFileSync("pdfinfo", ["-box", pdf], { encoding: "utf8" });
      const box = /MediaBox:\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)/.exec(info)!.slice(1).map(Number);
      expect(Math.abs(box[2]! - box[0]! - width)).toBeLessThanOrEqual(0.5);
      expect(Math.abs(box[3]! - box[1]! - height)).toBeLessThanOrEqual(0.5);
    }
    await expect(app.invoke("print_to_pdf", { widthPt: 595.28 })).rejects.toThrow(/heightPt/);
    // Each print had a private folder of its own, gone with its PDF once answered.
    expect(readFileSync(victim, "utf8")).toBe("someone else's");
    expect(readdirSync(join(app.home, "tmp")).filter((name) => name.startsWith("folium-print"))).toEqual([]);
  });

  it("keeps secrets in the desktop keyring", async () => {
    app = await launchApp();
    expect(await app.invoke("secret_read", { key: "deeplKey" })).toBeNull();
    await app.invoke("secret_write", { key: "deeplKey", value: "k-123:fx" });
    expect(await app.invoke("secret_read", { key: "deeplKey" })).toBe("k-123:fx");
    const stored = execFileSync("secret-tool", ["lookup", "key", "deeplKey"], { env: app.env, encoding: "utf8" });
    expect(stored).toBe("k-123:fx");
    await app.invoke("secret_delete", { key: "deeplKey" });
    expect(await app.invoke("secret_read", { key: "deeplKey" })).toBeNull();
  });

  it("saves a thesis from pieces it was sent and pieces it already wrote", async () => {
    app = await launchApp();
    const file = join(app.home, "Tesi.folium");
    const parts = ["{\"chapters\":[", { piece: "cap-1" }, ",", { piece: "cap-2" }, "]}"];
    expect(await app.invoke("thesis_write", { parts, autosave: true, path: file }))
      .toEqual({ missing: ["cap-1", "cap-2"] });
    await app.invoke("thesis_pieces", { pieces: [["cap-1", "\"Introduzione, "], ["cap-2", "\"Metodo\""]] });
    await app.invoke("thesis_pieces", { pieces: [["cap-1", "perché\""]] });
    expect(await app.invoke("thesis_write", { parts, autosave: true, path: file })).toEqual({ missing: [] });
    const whole = "{\"chapters\":[\"Introduzione, perché\",\"Metodo\"]}";
    expect(readFileSync(file, "utf8")).toBe(whole);
    expect(readFileSync(join(app.home, "data", "app.folium.desktop", "autosave.folium"), "utf8")).toBe(whole);
    // Only the chapter that changed crosses the channel; the others may be named in one run.
    await app.invoke("thesis_pieces", { pieces: [["cap-2", "\"Metodi\""]] });
    const run = ["{\"chapters\":[", { pieces: "cap-1 cap-2", between: "," }, "]}"];
    expect(await app.invoke("thesis_write", { parts: run, autosave: true, path: file })).toEqual({ missing: [] });
    expect(readFileSync(file, "utf8")).toBe(whole.replace("Metodo", "Metodi"));
    await expect(app.invoke("thesis_pieces", { pieces: [["cap 3", "x"]] })).rejects.toThrow("chiave del pezzo non valida");
  });

  it("lists its commands without a display or a session bus", () => {
    const env = { PATH: process.env.PATH ?? "/usr/bin:/bin", HOME: process.env.HOME ?? "/tmp",
      DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent/folium-test-bus" };
    const out = execFileSync(binary, ["--list-commands"], { env, encoding: "utf8", timeout: 10_000 });
    const list = JSON.parse(out) as { name: string; args: { name: string; type: string; optional: boolean }[];
      automationOnly?: boolean }[];
    const names = list.map((c) => c.name);
    expect(names).toEqual([...names].sort());
    expect(new Set(names).size).toBe(names.length);
    for (const name of ["read_text_file", "print_to_pdf", "secret_read", "dialog_open", "oauth_wait", "take_open_files"]) {
      expect(names).toContain(name);
    }
    for (const command of list) {
      for (const arg of command.args) {
        expect(["string", "number", "boolean", "array", "object"]).toContain(arg.type);
        expect(typeof arg.optional).toBe("boolean");
      }
    }
    expect(list.find((c) => c.name === "autosave_write")).toEqual({
      name: "autosave_write",
      args: [{ name: "contents", type: "string", optional: false }, { name: "path", type: "string", optional: true }],
    });
    expect(list.filter((c) => c.automationOnly).map((c) => c.name))
      .toEqual(["loop_watch_start", "loop_watch_stop", "selftest_log", "selftest_target", "selftest_whisper"]);
  });

  it("times the main loop's stalls while asked to, for benchmarks", async () => {
    app = await launchApp();
    await app.invoke("loop_watch_start");
    await new Promise((r) => setTimeout(r, 300));
    const watched = await app.invoke<{ maxStallMs: number; samples: number }>("loop_watch_stop");
    expect(watched.samples).toBeGreaterThan(0);
    expect(typeof watched.maxStallMs).toBe("number");
  });
});
