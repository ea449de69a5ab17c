import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter, p, text } from "../testNodes";
import { ChapterEditor } from "./ChapterEditor";
import { IMAGE_TYPE, NOTE_TYPE, RESOURCE_TYPE, handleChapterDrop, insertImageFiles } from "./dropHandling";
import { fakeCodec } from "../images/fakeCodec";
import { jpegHeader, pngHeader } from "../../testdata/imageBytes";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

function open() {
  const state = thesisStore.getState();
  const thesis = newThesis({ title: "Tesi" }, state.env);
  state.load(
    {
      ...thesis,
      chapters: [chapter("a", "A", true, { ...p(text("Inizio")), attrs: { id: "p1" } })],
      notes: [{ id: "n1", text: "Prima riga\n\n  seconda riga  \n", createdAt: 0, used: false }],
      resources: [
        { id: "r1", url: "https://istat.it", title: "Istat", note: "" },
        { id: "r2", url: "javascript:alert(1)", title: "", note: "" },
      ],
      images: [{ id: "i1", addedAt: 0, name: "Mappa", src: "data:image/png;base64,AA==", width: 1, height: 1, license: "", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false }],
    },
    null,
  );
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

function drop(type: string, id: string, moved = false, inText = false): boolean {
  const editor = currentEditor()!;
  const event = { dataTransfer: { getData: (t: string) => (t === type ? id : ""), files: [] }, clientX: 0, clientY: 0, preventDefault() {} } as unknown as DragEvent;
  // The drop lands after the last block, or at the end of its text.
  const pos = editor.state.doc.content.size - (inText ? 1 : 0);
  vi.spyOn(editor.view, "posAtCoords").mockReturnValue({ pos, inside: -1, affinity: 0 });
  let handled = false;
  act(() => {
    handled = handleChapterDrop(editor, thesisStore, editor.view, event, moved);
  });
  return handled;
}

const blocks = () => currentEditor()!.getJSON().content!.map((b) => ({ type: b.type, text: b.content?.map((c) => (c as { text?: string }).text).join("") ?? "" }));

describe("dropping on the chapter", () => {
  it("turns a jotting into one paragraph per non-empty line and marks it used", () => {
    open();
    expect(drop(NOTE_TYPE, "n1")).toBe(true);
    expect(blocks().slice(0, 3)).toEqual([
      { type: "paragraph", text: "Inizio" },
      { type: "paragraph", text: "Prima riga" },
      { type: "paragraph", text: "seconda riga" },
    ]);
    expect(thesisStore.getState().project!.notes[0]!.used).toBe(true);
  });

  it("makes a library image a figure captioned with its name", () => {
    open();
    drop(IMAGE_TYPE, "i1");
    const figure = currentEditor()!.getJSON().content!.find((b) => b.type === "figure")!;
    expect(figure.attrs).toMatchObject({ imageId: "i1", caption: "Mappa" });
  });

  it.each([
    ["r1", [text("Inizio"), { ...text("Istat"), marks: [{ type: "link", attrs: expect.objectContaining({ href: "https://istat.it" }) }] }]],
    // A saved address with a script scheme is inserted as plain text, without a link.
    ["r2", [text("Iniziojavascript:alert(1)")]],
  ])("inserts resource %s as its title (else address) linked to its address", (id, content) => {
    open();
    drop(RESOURCE_TYPE, id, false, true);
    expect(currentEditor()!.getJSON().content![0]!.content).toEqual(content);
  });

  it("leaves moves inside the editor and unknown data to the editor", () => {
    open();
    expect(drop(NOTE_TYPE, "n1", true)).toBe(false);
    expect(drop("text/plain", "x")).toBe(false);
    expect(drop(NOTE_TYPE, "missing")).toBe(false);
    expect(blocks()[0]).toEqual({ type: "paragraph", text: "Inizio" });
  });
});

describe("image files pasted or dropped on the chapter", () => {
  const file = (bytes: Uint8Array, name: string, type: string) => new File([bytes as BlobPart], name, { type });
  const figures = () => currentEditor()!.getJSON().content!.filter((b) => b.type === "figure").map((b) => b.attrs);

  it("adds each file to the library and inserts figures that refer to it, never an embedded picture", async () => {
    const editor = open();
    const files = [file(jpegHeader(4000, 3000, { artist: "Mario Rossi" }), "porto.jpg", "image/jpeg"), file(pngHeader(20, 10), "mappa.png", "image/png")];
    await act(() => insertImageFiles(editor, thesisStore, files, { at: editor.state.doc.content.size, codec: fakeCodec() }));
    const [second, first] = thesisStore.getState().project!.images;
    expect(first).toMatchObject({ name: "porto", width: 2400, height: 1800, author: "Mario Rossi", license: "unknown", licenseVerified: false });
    expect(second).toMatchObject({ name: "mappa", width: 20, height: 10 });
    expect(figures()).toEqual([
      expect.objectContaining({ imageId: first!.id, caption: "porto", src: null }),
      expect.objectContaining({ imageId: second!.id, caption: "mappa", src: null }),
    ]);
    expect(thesisStore.getState().toast).toMatchObject({ kind: "warn", text: "2 immagini aggiunte. Indica la licenza nel gestore immagini." });
  });

  it("names pasted images alike and says so for one", async () => {
    const editor = open();
    await act(() => insertImageFiles(editor, thesisStore, [file(pngHeader(5, 5), "image.png", "image/png")], { pasted: true, codec: fakeCodec() }));
    expect(thesisStore.getState().project!.images.map((i) => i.name)).toEqual(["Immagine incollata", "Mappa"]);
    expect(thesisStore.getState().toast).toMatchObject({ kind: "warn", text: "Immagine aggiunta. Indica la licenza nel gestore immagini." });
  });

  it("adds nothing for a file that cannot be read, and says why", async () => {
    const editor = open();
    await act(() => insertImageFiles(editor, thesisStore, [file(pngHeader(5, 5), "rotta.png", "image/png")], { codec: fakeCodec({ undecodable: true }) }));
    expect(thesisStore.getState().project!.images).toHaveLength(1);
    expect(figures()).toEqual([]);
    expect(thesisStore.getState().toast).toMatchObject({ kind: "error", text: "Immagine non leggibile" });
  });
});
