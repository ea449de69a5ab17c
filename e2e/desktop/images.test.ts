// Images in the real desktop window: a pasted picture decoded and scaled by the
// web view, a result of the free catalogue fetched through the host, an edit that
// changes every figure of the image, and the library saved with the thesis.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, expect, it } from "vitest";
import { startFakeOpenverse, type FakeOpenverse } from "../../tools/fakeOpenverse";
import { launchApp, waitFor, type RunningApp } from "./app";

const CONTROL = "\uE009";
const dir = mkdtempSync(join(tmpdir(), "folium-images-"));
const file = join(dir, "Immagini.folium");
writeFileSync(
  file,
  JSON.stringify({
    format: "folium",
    version: 1,
    id: "immagini1",
    meta: { title: "Immagini" },
    chapters: [{ id: "cap1", title: "Primo capitolo", numbered: true, content: { type: "doc", content: [{ type: "paragraph", attrs: { id: "p1" }, content: [{ type: "text", text: "Il porto." }] }] } }],
  }),
);

let catalogue: FakeOpenverse;
let app: RunningApp | undefined;
beforeAll(async () => {
  catalogue = await startFakeOpenverse();
});
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(async () => {
  await catalogue?.close();
  rmSync(dir, { recursive: true, force: true });
});

/** Clicks the button with exactly this text inside `scope`. */
const press = (a: RunningApp, scope: string, name: string) =>
  a.session.execute<boolean>(
    `const b = [...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent === arguments[1]);
     if (b) b.click();
     return Boolean(b);`,
    [scope, name],
  );

/** Each figure's picture as the page shows it: its size. */
const pictures = (a: RunningApp) =>
  a.session.executeAsync<string[]>(`
    const done = arguments[arguments.length - 1];
    Promise.all([...document.querySelectorAll(".figure-view img")].map(async (img) => {
      await img.decode().catch(() => {});
      return img.naturalWidth + "x" + img.naturalHeight;
    })).then((sizes) => done(sizes.sort()));
  `);

const toastText = (a: RunningApp) => a.session.execute<string>(`return [...document.querySelectorAll(".toast span")].map((e) => e.textContent).join("|");`);

it("pastes, searches, edits and saves images in the desktop window", async () => {
  app = await launchApp([file], {
    prepare: (home) => {
      const data = join(home, "data", "app.folium.desktop");
      mkdirSync(data, { recursive: true });
      writeFileSync(join(data, "settings.json"), JSON.stringify({ openverseUrl: catalogue.base }));
    },
  });
  await waitFor(() => app!.session.execute<boolean>(`return Boolean(document.querySelector(".ProseMirror"));`), Boolean, 30_000);
  await app.session.click(await app.session.findElement(".ProseMirror"));

  // A 3000 × 1000 PNG made in the page, pasted as the clipboard would hand it over.
  await app.session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const canvas = new OffscreenCanvas(3000, 1000);
    const context = canvas.getContext("2d");
    context.fillStyle = "#f00";
    context.fillRect(0, 0, 3000, 1000);
    canvas.convertToBlob({ type: "image/png" }).then((blob) => {
      const data = new DataTransfer();
      data.items.add(new File([blob], "image.png", { type: "image/png" }));
      const event = new Event("paste", { bubbles: true, cancelable: true });
      Object.defineProperty(event, "clipboardData", { value: data });
      document.querySelector(".ProseMirror").dispatchEvent(event);
      done(true);
    });
  `);
  expect(await waitFor(() => pictures(app!), (p) => p.length === 1, 20_000)).toEqual(["2400x800"]);
  expect(await toastText(app)).toBe("Immagine aggiunta. Indica la licenza nel gestore immagini.");

  // The free catalogue, asked through the host at the address the settings give.
  await press(app, ".panel-buttons", "Immagini");
  await waitFor(() => press(app!, ".images-panel", "Cerca immagini libere"), Boolean);
  await app.session.execute(`
    const field = document.querySelector("dialog.image-search input[type=search]");
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, "livorno");
    field.dispatchEvent(new Event("input", { bubbles: true }));
    field.form.requestSubmit();
  `);
  const titles = () => app!.session.execute<string[]>(`return [...document.querySelectorAll(".free-info strong")].map((e) => e.textContent);`);
  expect(await waitFor(titles, (t) => t.length > 0, 20_000)).toEqual(["Faro di Livorno"]);
  await press(app, "dialog.image-search", "Inserisci");
  expect(await waitFor(() => pictures(app!), (p) => p.length === 2, 20_000)).toEqual(["2400x1600", "2400x800"]);
  expect(await toastText(app)).toBe("Immagine aggiunta (CC BY-SA, Mario Rossi)");

  // Turned right in the image editor: the pasted image changes, the other does not.
  await app.session.execute(`
    const badge = [...document.querySelectorAll(".figure-view")].find((f) => f.querySelector(".licence-badge").textContent === "Da verificare");
    badge.querySelector(".edit-image").click();
  `);
  await waitFor(() => press(app!, "dialog.image-editor", "Ruota a destra"), Boolean);
  const applied = () => press(app!, "dialog.image-editor", "Applica modifiche");
  await waitFor(() => app!.session.execute<boolean>(`return [...document.querySelectorAll("dialog.image-editor button")].some((b) => b.textContent === "Applica modifiche" && !b.disabled);`), Boolean);
  await applied();
  expect(await waitFor(() => pictures(app!), (p) => p.includes("800x2400"), 20_000)).toEqual(["2400x1600", "800x2400"]);

  await app.session.pressKeys(["s"], { modifiers: [CONTROL] });
  await waitFor(() => toastText(app!), (t) => t.includes("Tesi salvata"));
  const saved = JSON.parse(readFileSync(file, "utf8")) as { images: Record<string, unknown>[] };
  expect(saved.images.map(({ name, width, height, license, licenseVerified }) => ({ name, width, height, license, licenseVerified }))).toEqual([
    { name: "Faro di Livorno", width: 2400, height: 1600, license: "by-sa", licenseVerified: true },
    { name: "Immagine incollata", width: 800, height: 2400, license: "unknown", licenseVerified: false },
  ]);
  expect(String(saved.images[1]!.src).startsWith("data:image/png;base64,")).toBe(true);
});
