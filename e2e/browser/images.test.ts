import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { OPENVERSE_BASE_URL } from "../../core/config";
import { startFakeOpenverse, type FakeOpenverse } from "../../tools/fakeOpenverse";
import { offlineContext, startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
// The page may only fetch secure addresses: the fake's pictures are named under this
// origin, and the forwarder below brings them from the fake.
const PICTURES = "https://immagini.fake-openverse.example";
let catalogue: FakeOpenverse;

beforeAll(async () => {
  catalogue = await startFakeOpenverse(PICTURES);
});
afterAll(() => catalogue?.close());

function forward(url: URL): string | null {
  if (url.href.startsWith(`${OPENVERSE_BASE_URL}/`)) return catalogue.base + url.href.slice(OPENVERSE_BASE_URL.length);
  return url.origin === PICTURES ? catalogue.origin + url.pathname + url.search : null;
}

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const toast = (page: Page) => page.locator(".toasts .toast span").first();
const panel = (page: Page) => page.locator(".images-panel");
const figures = (page: Page) => chapterText(page).locator(".figure-view");

async function texts(list: Locator): Promise<string[]> {
  return (await list.allTextContents()).map((text) => text.replace(/\s+/g, " ").trim());
}

/** Pastes a PNG of `width` × `height`, left half red and right half blue, drawn in the page itself. */
async function pastePng(page: Page, width: number, height: number): Promise<void> {
  await chapterText(page).evaluate(async (target, [w, h]) => {
    const canvas = new OffscreenCanvas(w!, h!);
    const context = canvas.getContext("2d")!;
    context.fillStyle = "#f00";
    context.fillRect(0, 0, w! / 2, h!);
    context.fillStyle = "#00f";
    context.fillRect(w! / 2, 0, w! / 2, h!);
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const data = new DataTransfer();
    data.items.add(new File([blob], "image.png", { type: "image/png" }));
    target.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  }, [width, height]);
}

/** The size and the colour of the top-left pixel of each figure's picture as the page shows it. */
function shownPictures(page: Page): Promise<{ w: number; h: number; corner: number[] }[]> {
  return figures(page).evaluateAll(async (views) =>
    Promise.all(
      views.map(async (view) => {
        const img = view.querySelector("img")!;
        await img.decode();
        const canvas = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
        const context = canvas.getContext("2d")!;
        context.drawImage(img, 0, 0);
        return { w: img.naturalWidth, h: img.naturalHeight, corner: [...context.getImageData(2, 2, 1, 1).data.slice(0, 3)] };
      }),
    ),
  );
}

describe("images in the browser build", () => {
  it("pastes an image into the library, gives it a licence, finds another in the free catalogue, and edits the first in every figure", async () => {
    const context = await app.newContext({ locale: "it-IT" });
    const blocked = await offlineContext(context, new URL(app.url).origin, forward);
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    await startThesis(page, "Porti del Tirreno");
    await chapterText(page).click();

    // A pasted picture wider than 2400 px goes to the library at 2400 px and into the text as a figure.
    await pastePng(page, 3000, 1000);
    await expect.poll(() => figures(page).count()).toBe(1);
    await expect(toast(page).textContent()).resolves.toBe("Immagine aggiunta. Indica la licenza nel gestore immagini.");
    const badge = figures(page).locator(".licence-badge");
    await expect(badge.textContent()).resolves.toBe("Da verificare");
    await expect(figures(page).locator(".figure-caption input").inputValue()).resolves.toBe("Immagine incollata");
    await expect(shownPictures(page)).resolves.toEqual([{ w: 2400, h: 800, corner: [255, 0, 0] }]);

    // In the panel: one image to check; its licence and author make the caption's credit.
    await page.locator(".panel-buttons").getByRole("button", { name: "Immagini" }).click();
    await expect(texts(panel(page).locator(".image-filter button"))).resolves.toEqual(["Tutte (1)", "Da verificare (1)"]);
    await panel(page).locator(".image-thumb button").click();
    // Uses are counted from the text the editor hands over a moment after each change.
    await expect.poll(() => panel(page).locator(".image-details .hint").first().textContent()).toBe("2400 × 800 px · usata 1×");
    await panel(page).getByRole("combobox", { name: "Licenza" }).selectOption("by");
    await panel(page).getByPlaceholder("Autore (per l’attribuzione)").fill("Mario Rossi");
    await panel(page).getByPlaceholder("Autore (per l’attribuzione)").press("Enter");
    await expect.poll(() => badge.textContent()).toBe("CC BY");
    await expect(figures(page).locator(".figure-credit").textContent()).resolves.toBe(" (Mario Rossi, CC BY)");
    await expect(panel(page).locator(".image-filter").count()).resolves.toBe(0);

    // A second figure of the same image, then one edit changes both.
    await chapterText(page).locator("p").last().click();
    await panel(page).getByRole("button", { name: "Inserisci", exact: true }).click();
    await expect.poll(() => figures(page).count()).toBe(2);

    // The free catalogue: a result comes in with its verified licence and credit.
    await panel(page).getByRole("button", { name: "Cerca immagini libere" }).click();
    const search = page.locator("dialog.image-search");
    await search.getByRole("searchbox").fill("livorno");
    await search.getByRole("button", { name: "Cerca", exact: true }).click();
    await expect.poll(() => texts(search.locator(".free-info"))).toEqual(["Faro di Livornodi Mario RossiflickrCC BY-SA 4.0"]);
    await expect.poll(() => search.locator(".free-thumb img").evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth)).toBe(40);
    await search.getByRole("button", { name: "Inserisci" }).click();
    await search.waitFor({ state: "detached" });
    await expect(toast(page).textContent()).resolves.toBe("Immagine aggiunta (CC BY-SA, Mario Rossi)");
    await expect.poll(() => figures(page).count()).toBe(3);
    const found = figures(page).filter({ has: page.locator(".licence-badge", { hasText: "CC BY-SA" }) });
    await expect(found.locator(".figure-credit").textContent()).resolves.toBe(" (Mario Rossi, CC BY-SA, via flickr.com)");
    await expect(found.locator(".figure-caption input").inputValue()).resolves.toBe("Faro di Livorno");

    const pasted = figures(page).filter({ has: page.locator(".licence-badge", { hasText: /^CC BY$/ }) });
    await pasted.first().getByRole("button", { name: "Modifica immagine" }).click();
    const editor = page.locator("dialog.image-editor");
    await expect(editor.locator("h2").textContent()).resolves.toBe("Modifica immagine — Immagine incollata");
    await expect(editor.getByRole("button", { name: "Applica modifiche" }).isDisabled()).resolves.toBe(true);
    await editor.getByRole("button", { name: "Ruota a destra" }).click();
    await editor.getByRole("button", { name: "Rifletti orizzontalmente" }).click();
    await editor.getByRole("button", { name: "1:1", exact: true }).click();
    await editor.getByRole("button", { name: "Applica modifiche" }).click();
    await editor.waitFor({ state: "detached" });
    await expect(toast(page).textContent()).resolves.toBe("Immagine modificata: le figure nel testo sono aggiornate");
    // Turned right, the red half is on top, mirroring keeps it there, and the square from
    // the middle starts a third of the way down: its top-left corner is still red.
    // The catalogue's image is left as it was.
    const sizes = async () => (await shownPictures(page)).map((p) => JSON.stringify(p)).sort();
    await expect
      .poll(sizes)
      .toEqual(
        [
          { w: 800, h: 800, corner: [255, 0, 0] },
          { w: 800, h: 800, corner: [255, 0, 0] },
          { w: 2400, h: 1600, corner: [200, 30, 30] },
        ]
          .map((p) => JSON.stringify(p))
          .sort(),
      );
    await expect.poll(() => panel(page).locator(".image-details .hint").first().textContent()).toBe("800 × 800 px · usata 2×");
    expect(problems).toEqual([]);
    expect(blocked).toEqual([]);
  });
});
