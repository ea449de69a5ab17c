import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { ImageRecord } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { chapter, figure } from "../testNodes";
import { IMAGE_TYPE } from "../view/dropHandling";
import { viewTestStore } from "../view/viewTestStore";
import { ImagesPanel } from "./ImagesPanel";
import { imageRecord } from "../testNodes";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

const record = (id: string, license: string, extra: Partial<ImageRecord> = {}) =>
  imageRecord(id, license, { name: `Foto ${id}`, width: 2400, height: 1800, ...extra });

function open(images: ImageRecord[]) {
  const state = thesisStore.getState();
  const thesis = newThesis({ title: "Tesi" }, state.env);
  const chapters = [chapter("c1", "Uno", true, figure("f1", "", { imageId: "a" }), figure("f2", "", { imageId: "a" }), figure("f3", "", { imageId: "c" }))];
  state.load({ ...thesis, chapters, images }, null);
  act(() => view.render(<ImagesPanel />));
}

const q = <T extends Element = HTMLElement>(selector: string) => view.host().querySelector<T>(selector);
const all = (selector: string) => [...view.host().querySelectorAll<HTMLElement>(selector)];
const button = (name: string) => all("button").find((b) => b.textContent === name)!;
const click = (el: HTMLElement) => act(() => el.click());
const image = (id: string) => thesisStore.getState().project!.images.find((i) => i.id === id)!;

function type(input: HTMLInputElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  act(() => input.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
}

afterEach(() => vi.restoreAllMocks());

describe("the images panel", () => {
  it("shows each thumbnail with its licence dot and uses, and switches to those to check", () => {
    open([record("a", "by"), record("b", "unknown"), record("c", "by-nc"), record("d", "whatever")]);
    expect(all(".image-thumb").map((li) => li.dataset.imageId)).toEqual(["a", "b", "c", "d"]);
    expect(all(".licence-dot").map((d) => d.className)).toEqual([
      "licence-dot level-ok",
      "licence-dot level-bad",
      "licence-dot level-warn",
      "licence-dot level-bad",
    ]);
    expect(all(".image-thumb").map((li) => li.querySelector(".uses")?.textContent ?? "")).toEqual(["2×", "", "1×", ""]);
    expect(all(".image-filter button").map((b) => b.textContent)).toEqual(["Tutte (4)", "Da verificare (2)"]);
    click(button("Da verificare (2)"));
    expect(all(".image-thumb").map((li) => li.dataset.imageId)).toEqual(["b", "d"]);
    // Once none is left to check, the switch goes and every image shows again.
    act(() => {
      thesisStore.getState().updateImage("b", { license: "own" });
      thesisStore.getState().updateImage("d", { license: "cc0" });
    });
    expect(q(".image-filter")).toBeNull();
    expect(all(".image-thumb")).toHaveLength(4);
  });

  it("lets a thumbnail be dragged into the text as the image's id", () => {
    open([record("a", "by")]);
    const data = new Map<string, string>();
    const event = new Event("dragstart", { bubbles: true }) as DragEvent;
    Object.defineProperty(event, "dataTransfer", { value: { setData: (k: string, v: string) => data.set(k, v), effectAllowed: "" } });
    act(() => q(".image-thumb button")!.dispatchEvent(event));
    expect(data.get(IMAGE_TYPE)).toBe("a");
  });

  it("shows the selected image and sets its licence, author, name and source", () => {
    open([record("b", "unknown")]);
    click(q(".image-thumb button")!);
    expect(q(".image-details .hint")!.textContent).toBe("2400 × 1800 px · non ancora usata");
    expect(q(".licence-box h3")!.textContent).toBe("Licenza da verificare");
    const select = q<HTMLSelectElement>(".licence-box select")!;
    act(() => {
      select.value = "by-sa";
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(image("b")).toMatchObject({ license: "by-sa", licenseVerified: false, licenseUrl: "https://creativecommons.org/licenses/by-sa/4.0/deed.it" });
    expect(q(".licence-box h3")!.textContent).toBe("Licenza dichiarata da te");
    type(q<HTMLInputElement>("input.image-author")!, " Anna Bianchi ");
    type(q<HTMLInputElement>("input.image-sourceUrl")!, "https://commons.wikimedia.org/x");
    type(q<HTMLInputElement>("input.image-name")!, "   ");
    expect(image("b")).toMatchObject({ author: "Anna Bianchi", sourceUrl: "https://commons.wikimedia.org/x", name: "Foto b" });
    expect(button("Apri la fonte")).toBeDefined();
    // Own work needs no attribution: the author field goes.
    act(() => {
      select.value = "own";
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(q("input.image-author")).toBeNull();
  });

  it("keeps a licence verified at the source until the student takes it over", () => {
    open([record("a", "by", { licenseVerified: true, licenseUrl: "https://creativecommons.org/licenses/by/2.0/" })]);
    click(q(".image-thumb button")!);
    expect(q(".licence-box h3")!.textContent).toBe("Licenza verificata alla fonte");
    expect(q<HTMLSelectElement>(".licence-box select")!.disabled).toBe(true);
    expect(q(".image-details .hint")!.textContent).toBe("2400 × 1800 px · usata 2×");
    click(button("Modifica manualmente"));
    expect(image("a")).toMatchObject({ licenseVerified: false, licenseUrl: "https://creativecommons.org/licenses/by/2.0/" });
    expect(q<HTMLSelectElement>(".licence-box select")!.disabled).toBe(false);
  });

  it.each([
    ["a", "L’immagine è usata 2 volte nel testo: le figure resteranno vuote. Eliminarla?"],
    ["b", "Eliminare l’immagine dal gestore?"],
  ])("asks before deleting image %s", (id, question) => {
    open([record("a", "by"), record("b", "by")]);
    click(q(`.image-thumb[data-image-id="${id}"] button`)!);
    const confirm = vi.spyOn(window, "confirm").mockReturnValueOnce(false).mockReturnValueOnce(true);
    click(button("Elimina"));
    expect(thesisStore.getState().project!.images).toHaveLength(2);
    click(button("Elimina"));
    expect(confirm).toHaveBeenCalledWith(question);
    expect(thesisStore.getState().project!.images.map((i) => i.id)).toEqual(["a", "b"].filter((x) => x !== id));
    expect(q(".image-details")).toBeNull();
  });

  it("opens the image editor and the free-image search", () => {
    open([record("a", "by")]);
    click(q(".image-thumb button")!);
    click(button("Modifica"));
    expect(thesisStore.getState()).toMatchObject({ dialog: "imageEditor", editingImageId: "a" });
    click(button("Cerca immagini libere"));
    expect(thesisStore.getState().dialog).toBe("imageSearch");
  });
});
