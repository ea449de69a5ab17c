import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { closeWindowTool, launchApp, secondStart, waitFor, type RunningApp } from "./app";
import { processTree } from "./processes";
import { writeThesis } from "./thesisFiles";

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

const START = "app://folium/index.html";

// The web process that draws the page.
function webProcessOf(pid: number): number | undefined {
  return processTree(pid).find((p) => p.name.startsWith("WebKitWebProces"))?.pid;
}

// Closes a message box of the app's, the way its close button would: false while there is none.
function closeDialog(pid: number): boolean {
  return spawnSync(closeWindowTool, [String(pid), "--dialogs"]).status === 0;
}

const REFUSALS = /page: (refused to load|the window keeps the app|a load away from the app failed)/g;
const refusals = (running: RunningApp) => (running.consoleOutput().match(REFUSALS) ?? []).length;

async function makeUnsaved(running: RunningApp): Promise<void> {
  await running.session.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Nuova tesi").click();`);
  await running.session.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Inizia a scrivere").click();`);
  await running.session.type(await running.session.findElement(".chapter-text"), "x");
  await waitFor(() => running.session.execute<string>("return document.title;"), (t) => t.startsWith("• "));
}

describe("desktop window", () => {
  it("keeps the app in the window whatever the page tries to show there", async () => {
    app = await launchApp();
    const attempts: [string, string][] = [
      ["a relative link in a chapter", `
        const link = document.createElement("a");
        link.id = "probe-link"; link.href = "altro.html"; link.textContent = "altro";
        document.body.appendChild(link);`],
      ["a blank page", `location.href = "about:blank";`],
      ["a generated document", `location.href = "data:text/html,<p>x</p>";`],
      ["a blob", `location.href = URL.createObjectURL(new Blob(["<p>x</p>"], { type: "text/html" }));`],
      ["the app with a query", `location.href = "app://folium/index.html?x=1";`],
      ["the video embeds' site", `location.href = "https://www.youtube-nocookie.com/embed/x";`],
    ];
    for (const [what, script] of attempts) {
      await app.session.execute(`window.__stillHere = ${JSON.stringify(what)};`);
      const before = refusals(app);
      await app.session.execute(script);
      if (what.includes("link")) await app.session.click(await app.session.findElement("#probe-link"));
      // The host logs each refusal; once it has, the document is the one it was.
      expect(await waitFor(async () => refusals(app!), (n) => n > before), what).toBeGreaterThan(before);
      expect(await app.session.execute<string>("return location.href;"), what).toBe(START);
      expect(await app.session.execute<string>("return window.__stillHere;"), what).toBe(what);
      expect(await app.invoke("take_open_files"), what).toEqual([]);
    }
  });

  it("asks the page before closing when the page calls window.close()", async () => {
    app = await launchApp();
    await makeUnsaved(app);
    await app.session.execute("window.close();");
    expect(await waitFor(app.events, (e) => e.length >= 1)).toEqual([{ name: "folium://close-requested", payload: null }]);
    expect(app.alive()).toBe(true);
    await app.invoke("confirm_exit").catch(() => undefined);
    expect(await waitFor(async () => app!.alive(), (alive) => !alive)).toBe(false);
  });

  it("brings the app back when its web process dies, to the welcome screen that offers the automatic copy", async () => {
    // A slot the host cannot read: each look the welcome screen takes at it leaves a line in the log.
    app = await launchApp([], {
      prepare: (home) => mkdirSync(join(home, "data", "app.folium.desktop", "autosave.folium"), { recursive: true }),
    });
    const looks = () => Promise.resolve((app!.consoleOutput().match(/autosave: slot not readable/g) ?? []).length);
    expect(await waitFor(looks, (n) => n >= 1)).toBeGreaterThanOrEqual(1);
    const before = await looks();
    const web = webProcessOf(app.pid);
    expect(web).toBeDefined();
    // WebDriver ends its session with the page it drove; the host goes on.
    process.kill(web!, "SIGKILL");
    expect(await waitFor(looks, (n) => n > before, 30_000)).toBeGreaterThan(before);
    expect(webProcessOf(app.pid)).not.toBe(web);
    expect(app.alive()).toBe(true);
  });

  it("lets the student close a page that has stopped answering", async () => {
    app = await launchApp();
    await makeUnsaved(app);
    const web = webProcessOf(app.pid)!;
    process.kill(web, "SIGSTOP");
    try {
      // The first request waits for the page; asked again, the host asks the student.
      execFileSync(closeWindowTool, [String(app.pid)]);
      execFileSync(closeWindowTool, [String(app.pid)]);
      // Closing the question keeps waiting.
      expect(await waitFor(async () => closeDialog(app!.pid), (closed) => closed)).toBe(true);
      expect(app.alive()).toBe(true);
    } finally {
      process.kill(web, "SIGCONT");
    }
    // The page, running again, takes the first request and asks about the unsaved words.
    expect(await waitFor(app.events, (e) => e.length >= 1)).toEqual([{ name: "folium://close-requested", payload: null }]);
    expect(app.alive()).toBe(true);
  });

  it("shows the page's alert, confirm and prompt as message boxes of the window", async () => {
    app = await launchApp();
    const file = join(app.home, "Altra.folium");
    writeThesis(file, "Altra");
    const cases: [string, unknown][] = [
      [`alert("Fatto.")`, null],
      [`confirm("Eliminare il capitolo?")`, false],
      [`prompt("Nome del segnalibro", "sezione-1")`, null],
    ];
    for (const [call, answer] of cases) {
      // The box opens on a host event that a second start sends, never while the driver
      // waits on a script of its own (it would answer such a box itself).
      await app.session.execute(`
        window.__answer = "pending";
        const open = (event) => {
          if (event.source !== window || !event.data || event.data.foliumEvent !== "folium://open-files") return;
          window.removeEventListener("message", open);
          setTimeout(() => { window.__answer = ${call} ?? null; }, 0);
        };
        window.addEventListener("message", open);`);
      expect(await secondStart(app.env, [file]), call).toBe(0);
      // Closed from outside the page: the page is waiting on the box meanwhile.
      expect(await waitFor(async () => closeDialog(app!.pid), (closed) => closed), call).toBe(true);
      expect(await waitFor(() => app!.session.execute("return window.__answer;"), (a) => a !== "pending"), call).toBe(answer);
    }
  });
});
