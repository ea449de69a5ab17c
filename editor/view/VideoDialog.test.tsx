import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter, p, text } from "../testNodes";
import { ChapterEditor } from "./ChapterEditor";
import { VideoDialog } from "./VideoDialog";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

function openDialog() {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [chapter("a", "A", true, { ...p(text("Intervista")), attrs: { id: "p1" } })] }, null);
  act(() => view.render(<ChapterEditor />));
  act(() => {
    currentEditor()!.commands.setTextSelection(11);
  });
  act(() => view.render(<><ChapterEditor /><VideoDialog /></>));
}

function fill(label: string, value: string) {
  const input = [...view.host().querySelectorAll("label")].find((l) => l.textContent?.startsWith(label))?.querySelector("input");
  if (!input) throw new Error(`no field ${label}`);
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const submit = () => act(() => view.host().querySelector<HTMLFormElement>(".video-dialog form")!.requestSubmit());
const titleField = () => [...view.host().querySelectorAll("label")].some((l) => l.textContent?.startsWith("Titolo del video"));

describe("the video dialog", () => {
  it("embeds a YouTube address as a player, without asking for a title", () => {
    openDialog();
    fill("Indirizzo del video", "https://youtu.be/dQw4w9WgXcQ?t=42");
    expect(titleField()).toBe(false);
    submit();
    const video = currentEditor()!.getJSON().content!.find((n) => n.type === "youtube")!;
    expect(video.attrs).toMatchObject({ src: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", start: 42 });
    expect(view.host().querySelector(".youtube-view iframe")!.getAttribute("src")).toBe("https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ?start=42");
    expect(thesisStore.getState().dialog).toBeNull();
  });

  it.each([
    ["Lezione di Vimeo", "▶ Lezione di Vimeo"],
    ["", "▶ Video"],
  ])("inserts any other address as a linked line titled %j", (title, line) => {
    openDialog();
    fill("Indirizzo del video", "vimeo.com/76979871");
    expect(titleField()).toBe(true);
    fill("Titolo del video", title);
    submit();
    const inserted = currentEditor()!.getJSON().content!.find((n) => (n.content?.[0] as { text?: string } | undefined)?.text === line)!;
    expect(inserted.content![0]!.marks).toEqual([{ type: "link", attrs: expect.objectContaining({ href: "https://vimeo.com/76979871" }) }]);
  });
});
