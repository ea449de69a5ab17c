// The thesis's inline atoms: bookmarks, cross-references, citations and footnotes.
import { Node } from "@tiptap/core";
import { dataIdAttr, plainId, textOr } from "./attrs";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    anchor: { insertAnchor: (label?: string) => ReturnType };
    xref: { insertXref: (target: string) => ReturnType };
    cite: { insertCite: (sourceId: string, locator?: string) => ReturnType };
    footnote: { insertFootnote: (text?: string) => ReturnType };
  }
}

export const DEFAULT_ANCHOR_LABEL = "Segnalibro";

const inlineAtom = { group: "inline", inline: true, atom: true, selectable: true, draggable: false } as const;

export const Anchor = Node.create({
  name: "anchor",
  ...inlineAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      label: {
        default: DEFAULT_ANCHOR_LABEL,
        parseHTML: (el) => textOr(el.getAttribute("data-label"), DEFAULT_ANCHOR_LABEL),
        renderHTML: (attrs) => ({ "data-label": textOr(attrs.label, DEFAULT_ANCHOR_LABEL) }),
      },
    };
  },

  parseHTML() {
    return [{ tag: "span[data-anchor]" }];
  },

  renderHTML({ HTMLAttributes }) {
    return ["span", { "data-anchor": "", ...HTMLAttributes }];
  },

  addCommands() {
    return {
      insertAnchor:
        (label = DEFAULT_ANCHOR_LABEL) =>
        ({ commands }) =>
          commands.insertContent({ type: this.name, attrs: { label } }),
    };
  },
});

export const Xref = Node.create({
  name: "xref",
  ...inlineAtom,

  addAttributes() {
    return {
      target: {
        default: null,
        parseHTML: (el) => plainId(el.getAttribute("data-target")),
        renderHTML: (attrs) => {
          const target = plainId(attrs.target);
          return target === null ? {} : { "data-target": target, href: `#${target}` };
        },
      },
    };
  },

  parseHTML() {
    // Ahead of the link mark, which would otherwise take the element for its href.
    return [{ tag: "a[data-xref]", priority: 60 }];
  },

  renderHTML({ HTMLAttributes }) {
    // The written form keeps a neutral word; the editor and the outputs show the target's label.
    return ["a", { "data-xref": "", ...HTMLAttributes }, "rimando"];
  },

  addCommands() {
    return {
      insertXref:
        (target) =>
        ({ commands }) =>
          plainId(target) !== null &&
          commands.insertContent([
            { type: this.name, attrs: { target } },
            { type: "text", text: " " },
          ]),
    };
  },
});

export const Cite = Node.create({
  name: "cite",
  ...inlineAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      sourceId: {
        default: null,
        parseHTML: (el) => plainId(el.getAttribute("data-source")),
        renderHTML: (attrs) => {
          const source = plainId(attrs.sourceId);
          return source === null ? {} : { "data-source": source };
        },
      },
      locator: {
        default: "",
        parseHTML: (el) => textOr(el.getAttribute("data-locator"), ""),
        renderHTML: (attrs) => ({ "data-locator": textOr(attrs.locator, "") }),
      },
    };
  },

  parseHTML() {
    return [{ tag: "span[data-cite]" }];
  },

  renderHTML({ HTMLAttributes }) {
    return ["span", { "data-cite": "", ...HTMLAttributes }];
  },

  addCommands() {
    return {
      insertCite:
        (sourceId, locator = "") =>
        ({ commands }) =>
          plainId(sourceId) !== null && commands.insertContent({ type: this.name, attrs: { sourceId, locator } }),
    };
  },
});

export const Footnote = Node.create({
  name: "footnote",
  ...inlineAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      text: {
        default: "",
        parseHTML: (el) => el.getAttribute("data-text") ?? el.textContent ?? "",
        renderHTML: (attrs) => ({ "data-text": textOr(attrs.text, "") }),
      },
    };
  },

  parseHTML() {
    return [{ tag: "sup[data-footnote]" }];
  },

  renderHTML({ HTMLAttributes }) {
    return ["sup", { "data-footnote": "", ...HTMLAttributes }];
  },

  addCommands() {
    return {
      insertFootnote:
        (text = "") =>
        ({ commands }) =>
          commands.insertContent({ type: this.name, attrs: { text } }),
    };
  },
});
