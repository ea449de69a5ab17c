// The embedded video: stored as the page address, shown through the privacy-enhanced player.
import { Node } from "@tiptap/core";
import { dataFlagAttr, nonNegativeInt, plainId, positiveInt } from "./attrs";
import { youtubeEmbedUrl, youtubePageAddress } from "./youtubeAddress";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    youtube: { setYoutubeVideo: (options: { src: string; start?: number }) => ReturnType };
  }
}

export const VIDEO_WIDTH = 560;
export const VIDEO_HEIGHT = 315;

function wrapper(el: HTMLElement): HTMLElement | null {
  return el.closest("[data-youtube-video]");
}

export const YoutubeVideo = Node.create({
  name: "youtube",
  group: "block",
  atom: true,
  selectable: true,
  draggable: true,

  addAttributes() {
    return {
      src: {
        default: null,
        parseHTML: (el) => youtubePageAddress(el.getAttribute("src") ?? "")?.src ?? null,
        rendered: false,
      },
      start: {
        default: 0,
        parseHTML: (el) => youtubePageAddress(el.getAttribute("src") ?? "")?.start ?? 0,
        rendered: false,
      },
      width: { default: VIDEO_WIDTH, parseHTML: (el) => positiveInt(el.getAttribute("width"), VIDEO_WIDTH), rendered: false },
      height: { default: VIDEO_HEIGHT, parseHTML: (el) => positiveInt(el.getAttribute("height"), VIDEO_HEIGHT), rendered: false },
      id: { default: null, parseHTML: (el) => plainId(wrapper(el)?.getAttribute("data-id")), rendered: false },
      pending: { ...dataFlagAttr("pending"), parseHTML: (el) => wrapper(el)?.hasAttribute("data-pending") ?? false, rendered: false },
      outdated: { ...dataFlagAttr("outdated"), parseHTML: (el) => wrapper(el)?.hasAttribute("data-outdated") ?? false, rendered: false },
    };
  },

  parseHTML() {
    return [{ tag: "div[data-youtube-video] iframe" }];
  },

  renderHTML({ node }) {
    const { attrs } = node;
    const outer: Record<string, string> = { "data-youtube-video": "" };
    const id = plainId(attrs.id);
    if (id !== null) outer["data-id"] = id;
    if (attrs.pending === true) outer["data-pending"] = "";
    if (attrs.outdated === true) outer["data-outdated"] = "";
    const embed = typeof attrs.src === "string" ? youtubeEmbedUrl(attrs.src, nonNegativeInt(attrs.start, 0)) : null;
    const frame: Record<string, string> = {
      width: String(positiveInt(attrs.width, VIDEO_WIDTH)),
      height: String(positiveInt(attrs.height, VIDEO_HEIGHT)),
      frameborder: "0",
      allowfullscreen: "true",
      referrerpolicy: "strict-origin-when-cross-origin",
    };
    if (embed !== null) frame.src = embed;
    return ["div", outer, ["iframe", frame]];
  },

  addCommands() {
    return {
      setYoutubeVideo:
        ({ src, start }) =>
        ({ commands }) => {
          const page = youtubePageAddress(src);
          if (page === null) return false;
          const at = start !== undefined && Number.isInteger(start) && start >= 0 ? start : page.start;
          return commands.insertContent({ type: this.name, attrs: { src: page.src, start: at } });
        },
    };
  },
});
