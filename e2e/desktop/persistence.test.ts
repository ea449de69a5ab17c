import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { closeWindowTool, launchApp, waitFor, type RunningApp } from "./app";
import { writeThesis } from "./thesisFiles";

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

const title = (a: RunningApp) => a.session.execute<string>("return document.title;");
const text = (a: RunningApp, css: string) =>
  a.session.execute<string>(`const e = document.querySelector(arguments[0]); return e ? e.textContent : "";`, [css]);

async function typeInChapter(a: RunningApp, words: string): Promise<void> {
  await a.session.type(await a.session.findElement(".chapter-text"), words);
}

async function clickButton(a: RunningApp, label: string): Promise<void> {
  await a.session.execute(
    // A button of an open dialog first: the page behind it may carry the same label.
    `const scope = document.querySelector("dialog[open]") || document;
     const b = [...scope.querySelectorAll("button")].find((x) => x.textContent.trim() === arguments[0]);
     if (!b) throw new Error("no button " + arguments[0]); b.click();`,
    [label],
  );
}

function exited(a: RunningApp): Promise<boolean> {
  return waitFor(async () => !a.alive(), (gone) => gone, 15_000);
}

describe("a thesis on the desktop", () => {
  it("opens a handed-over file, autosaves it into that file and clears the unsaved mark", async () => {
    const home = `/tmp/folium-persist-${process.pid}`;
    execFileSync("mkdir", ["-p", home]);
    const file = join(home, "Tesi di prova.folium");
    writeThesis(file, "Tesi di prova", "Prima riga.");
    app = await launchApp([file]);
    expect(await waitFor(() => title(app!), (t) => t === "Tesi di prova — Folium")).toBe("Tesi di prova — Folium");

    await typeInChapter(app, " Seconda frase scritta ora.");
    expect(await waitFor(() => title(app!), (t) => t.startsWith("• "))).toBe("• Tesi di prova — Folium");
    // About two seconds after the last keystroke the file itself holds the words and the mark goes.
    expect(await waitFor(() => title(app!), (t) => !t.startsWith("• "), 10_000)).toBe("Tesi di prova — Folium");
    expect(readFileSync(file, "utf8")).toContain("Seconda frase scritta ora.");
    const slot = join(app.home, "data/app.folium.desktop/autosave.folium");
    expect(readFileSync(slot, "utf8")).toContain("Seconda frase scritta ora.");
    rmSync(home, { recursive: true, force: true });
  });

  it("asks before closing with unsaved changes, and each answer does what it says", async () => {
    app = await launchApp();
    await clickButton(app, "Nuova tesi");
    await clickButton(app, "Inizia a scrivere");
    await typeInChapter(app, "Parole non ancora salvate.");
    await waitFor(() => title(app!), (t) => t.startsWith("• "));

    execFileSync(closeWindowTool, [String(app.pid)]);
    expect(await waitFor(() => text(app!, "#close-title"), (t) => t !== "")).toBe("Salvare le modifiche?");
    await clickButton(app, "Annulla");
    expect(await waitFor(() => text(app!, "#close-title"), (t) => t === "")).toBe("");
    expect(app.alive()).toBe(true);

    execFileSync(closeWindowTool, [String(app.pid)]);
    await waitFor(() => text(app!, "#close-title"), (t) => t !== "");
    await clickButton(app, "Non salvare");
    expect(await exited(app)).toBe(true);
    // The words are not lost: the automatic copy holds them.
    const slot = join(app.home, "data/app.folium.desktop/autosave.folium");
    expect(existsSync(slot) && readFileSync(slot, "utf8")).toContain("Parole non ancora salvate.");
  });

  it("saves from the close dialog into the thesis file, then closes", async () => {
    const dir = `/tmp/folium-close-${process.pid}`;
    execFileSync("mkdir", ["-p", dir]);
    const file = join(dir, "chiusura.folium");
    writeThesis(file, "Chiusura");
    app = await launchApp([file]);
    await waitFor(() => title(app!), (t) => t === "Chiusura — Folium");
    await typeInChapter(app, "Ultime parole.");
    execFileSync(closeWindowTool, [String(app.pid)]);
    await waitFor(() => text(app!, "#close-title"), (t) => t !== "");
    await clickButton(app, "Salva");
    expect(await exited(app)).toBe(true);
    expect(readFileSync(file, "utf8")).toContain("Ultime parole.");
    rmSync(dir, { recursive: true, force: true });
  });

  it("drops a deleted file from the recent list with an error, and no longer lists it", async () => {
    const dir = `/tmp/folium-recent-${process.pid}`;
    execFileSync("mkdir", ["-p", dir]);
    const kept = join(dir, "resta.folium");
    const gone = join(dir, "sparisce.folium");
    writeThesis(kept, "Resta");
    writeThesis(gone, "Sparisce");
    // Two runs leave both files in the recent list.
    app = await launchApp([kept], { keepHome: true });
    await waitFor(() => title(app!), (t) => t === "Resta — Folium");
    const home = app.home;
    await app.invoke("confirm_exit").catch(() => undefined);
    await exited(app);
    await app.stop();
    app = await launchApp([gone], { home, keepHome: true });
    await waitFor(() => title(app!), (t) => t === "Sparisce — Folium");
    await app.invoke("confirm_exit").catch(() => undefined);
    await exited(app);
    await app.stop();

    app = await launchApp([], { home, keepHome: true });
    const recent = () => app!.session.execute<string[]>(`return [...document.querySelectorAll(".recent .path")].map((e) => e.textContent);`);
    expect(await waitFor(recent, (r) => r.length === 2)).toEqual([gone, kept]);
    rmSync(gone);
    await app.session.execute(`document.querySelector(".recent button").click();`);
    expect(await waitFor(() => text(app!, ".toast"), (t) => t !== "")).toMatch(/^Impossibile aprire il file: .*\(os error 2\)/);
    await app.invoke("confirm_exit").catch(() => undefined);
    await exited(app);
    await app.stop();

    app = await launchApp([], { home });
    expect(await waitFor(recent, (r) => r.length > 0)).toEqual([kept]);
    rmSync(dir, { recursive: true, force: true });
  });
});
