import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { EditorNode, Thesis } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter } from "../testNodes";
import { ChapterEditor } from "./ChapterEditor";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

const PNG = "data:image/png;base64,AA==";
const image = { id: "img1", addedAt: 0, name: "Mappa", src: PNG, width: 4, height: 3, license: "", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false };
const attachment = { id: "att1", addedAt: 0, name: "questionario.pdf", pages: 3, sha256: "0123456789abcdef".repeat(4), pageImages: [null, { src: PNG, w: 4, h: 5 }, null], pdf: "" };

function open(nodes: EditorNode[], extra: Partial<Thesis> = {}) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [chapter("a", "A", true, ...nodes)], images: [image], attachments: [attachment], ...extra }, null);
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

const figure = (attrs: Record<string, unknown>): EditorNode => ({ type: "figure", attrs: { id: "fig1", caption: "Porto", ...attrs } });

describe("figures on the page", () => {
  it.each([
    ["the library image", { imageId: "img1", src: "https://altrove.it/x.png" }, PNG],
    ["its own address when the image record is gone", { imageId: "cancellata", src: "https://altrove.it/x.png" }, "https://altrove.it/x.png"],
    ["the notice when there is neither", { imageId: "cancellata" }, null],
  ])("shows %s", (_case, attrs, src) => {
    open([figure(attrs)]);
    const img = view.host().querySelector<HTMLImageElement>(".figure-view img");
    expect(img?.getAttribute("src") ?? null).toBe(src);
    expect(view.host().querySelector(".figure-missing") !== null).toBe(src === null);
    expect(view.host().querySelector(".figure-label")!.textContent).toBe("Fig. 1.1");
  });

  it("edits its caption and width from its own controls, keeps their keys from the text, and can be removed", () => {
    const editor = open([figure({ imageId: "img1", width: 80 }), { type: "paragraph", attrs: { id: "p1" } }]);
    const caption = view.host().querySelector<HTMLInputElement>(".figure-caption input")!;
    const key = new KeyboardEvent("keydown", { key: "Backspace", keyCode: 8, bubbles: true, cancelable: true });
    act(() => {
      // With the figure selected, a Backspace that reached the editor would delete it.
      editor.commands.setNodeSelection(0);
      caption.dispatchEvent(key);
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(caption, "Porto di Genova");
      caption.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(editor.getJSON().content!.map((n) => n.type)).toEqual(["figure", "paragraph"]);
    const slider = view.host().querySelector<HTMLInputElement>(".figure-tools input[type=range]")!;
    act(() => {
      slider.value = "55";
      slider.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(editor.getJSON().content![0]!.attrs).toMatchObject({ caption: "Porto di Genova", width: 55 });
    expect(view.host().querySelector(".figure-width")!.textContent).toBe("55%");

    act(() => view.host().querySelector<HTMLButtonElement>(".figure-tools .remove")!.click());
    expect(editor.getJSON().content!.map((n) => n.type)).toEqual(["paragraph"]);
  });

  it("gives the image its address only once the figure is near the page's view, in a box of the image's proportions", () => {
    const observers: Array<{ callback: IntersectionObserverCallback; options?: IntersectionObserverInit; watched: Set<Element> }> = [];
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        private readonly record;
        constructor(callback: IntersectionObserverCallback, options?: IntersectionObserverInit) {
          this.record = { callback, options, watched: new Set<Element>() };
          observers.push(this.record);
        }
        observe(element: Element) {
          this.record.watched.add(element);
        }
        unobserve(element: Element) {
          this.record.watched.delete(element);
        }
        disconnect() {
          this.record.watched.clear();
        }
      },
    );
    try {
      const editor = open([figure({ imageId: "img1" }), figure({ id: "fig2", imageId: "img1" }), { type: "paragraph", attrs: { id: "p1" } }]);
      const [near, far] = [...view.host().querySelectorAll<HTMLElement>(".figure-view")];
      const imgOf = (f: HTMLElement) => f.querySelector("img")!;
      expect(observers).toHaveLength(1);
      const [observer] = observers;
      // The page scrolls, not the window: the margin has to be the scroller's.
      expect(observer!.options?.root).toBe(view.host().querySelector(".page-scroll"));
      expect([...observer!.watched]).toEqual([near, far]);
      expect([imgOf(near!).getAttribute("src"), imgOf(near!).width, imgOf(near!).height]).toEqual([null, 4, 3]);

      act(() => observer!.callback([{ target: near!, isIntersecting: true } as unknown as IntersectionObserverEntry], observer as unknown as IntersectionObserver));
      expect(imgOf(near!).getAttribute("src")).toBe(PNG);
      expect(imgOf(far!).getAttribute("src")).toBeNull();
      expect([...observer!.watched]).toEqual([far]);

      // A figure taken out of the text before it came near is no longer watched.
      act(() => {
        editor.commands.setNodeSelection(editor.state.doc.child(0).nodeSize);
        editor.commands.deleteSelection();
      });
      expect(observer!.watched.size).toBe(0);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe("a figure's licence", () => {
  const badge = () => view.host().querySelector<HTMLElement>(".figure-tools .licence-badge")!;
  const credit = () => view.host().querySelector(".figure-credit")!.textContent;
  const edit = () => view.host().querySelector<HTMLButtonElement>(".figure-tools .edit-image")!;

  it("shows the badge and credit of its image, and follows changes of the record", () => {
    open([figure({ imageId: "img1" })], { images: [{ ...image, license: "by", author: "Mario Rossi", sourceUrl: "https://www.flickr.com/p/1" }] });
    expect([badge().textContent, badge().className]).toEqual(["CC BY", "licence-badge level-ok"]);
    expect(credit()).toBe(" (Mario Rossi, CC BY, via flickr.com)");
    act(() => thesisStore.getState().updateImage("img1", { license: "unknown" }));
    expect([badge().textContent, badge().className]).toEqual(["Da verificare", "licence-badge level-bad"]);
    expect(credit()).toBe(" (Mario Rossi, via flickr.com)");
    act(() => thesisStore.getState().updateImage("img1", { license: "own" }));
    expect(credit()).toBe("");
  });

  it("opens the image editor for a library image only", () => {
    open([figure({ imageId: "img1" })]);
    expect(edit().hidden).toBe(false);
    act(() => edit().click());
    expect(thesisStore.getState()).toMatchObject({ dialog: "imageEditor", editingImageId: "img1" });
    act(() => thesisStore.getState().removeImage("img1"));
    expect(edit().hidden).toBe(true);
    expect(badge().className).toBe("licence-badge level-bad");
  });
});

describe("attached PDF pages", () => {
  it.each([
    [2, PNG, "Documento originale allegato e non modificato · «questionario.pdf» · pagina 2 di 3 · SHA-256 0123456789abcdef"],
    [3, null, "Documento originale allegato e non modificato · «questionario.pdf» · pagina 3 di 3 · SHA-256 0123456789abcdef"],
  ])("page %i shows its stored image or says it is not available, and the notice", (page, src, notice) => {
    open([{ type: "pdfPage", attrs: { id: "pg", attachmentId: "att1", page } }]);
    expect(view.host().querySelector(".pdf-page-picture img")?.getAttribute("src") ?? null).toBe(src);
    expect(view.host().querySelector(".pdf-page-missing")?.textContent ?? null).toBe(src ? null : "Pagina non disponibile");
    expect(view.host().querySelector(".pdf-page-notice")!.textContent).toBe(notice);
  });

  it("offers its delete button only while the text can be edited", () => {
    open([{ type: "pdfPage", attrs: { id: "pg", attachmentId: "att1", page: 2 } }], { frozen: { at: 1, salt: "0".repeat(32), pinHash: "0".repeat(64) } });
    expect(view.host().querySelector<HTMLButtonElement>(".pdf-page-head .remove")!.hidden).toBe(true);
  });
});
