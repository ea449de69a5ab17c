// The standard kit as chapters use it: two heading levels, no code, links that
// never run script and never open on click, and only the markdown-style shortcuts
// a thesis writer expects at the start of a paragraph.
import { InputRule, mergeAttributes, type AnyExtension, type Attributes } from "@tiptap/core";
import { StarterKit } from "@tiptap/starter-kit";
import { Bold } from "@tiptap/extension-bold";
import { Italic } from "@tiptap/extension-italic";
import { Underline } from "@tiptap/extension-underline";
import { Strike } from "@tiptap/extension-strike";
import { HorizontalRule } from "@tiptap/extension-horizontal-rule";
import { TextAlign } from "@tiptap/extension-text-align";
import { Link } from "@tiptap/extension-link";
import { OrderedList } from "@tiptap/extension-list";
import { isAllowedLinkHref } from "./links";
import { classNames, linkTarget, nonNegativeInt, orderedListType } from "./attrs";

export const HISTORY_DEPTH = 100;
export const HISTORY_GROUP_MS = 500;
export const LINK_REL = "noopener noreferrer";

// Marks keep their keyboard shortcuts but lose the "**x**"-style rules: asterisks
// and underscores are ordinary characters in a thesis.
const PlainBold = Bold.extend({ addInputRules: () => [], addPasteRules: () => [] });
const PlainItalic = Italic.extend({ addInputRules: () => [], addPasteRules: () => [] });
const PlainUnderline = Underline.extend({ addInputRules: () => [], addPasteRules: () => [] });
// Ctrl+Shift+S is "save as" everywhere on the desktop, the text included.
const PlainStrike = Strike.extend({
  addInputRules: () => [],
  addPasteRules: () => [],
  addKeyboardShortcuts() {
    return { "Mod-Shift-x": () => this.editor.commands.toggleStrike() };
  },
});

// A link whose address is not allowed is written with no address at all (not an
// empty one, which would point at the page itself).
const SafeLink = Link.extend({
  addAttributes() {
    const parent: Attributes = this.parent?.() ?? {};
    return {
      ...parent,
      target: { ...parent.target, parseHTML: (el: HTMLElement) => linkTarget(el.getAttribute("target")) },
      class: { ...parent.class, parseHTML: (el: HTMLElement) => classNames(el.getAttribute("class")) },
    };
  },

  renderHTML({ HTMLAttributes }) {
    const { href, ...rest } = HTMLAttributes as Record<string, unknown>;
    return ["a", mergeAttributes(this.options.HTMLAttributes, rest, isAllowedLinkHref(href) ? { href } : {}), 0];
  },
});

const SafeOrderedList = OrderedList.extend({
  addAttributes() {
    const parent: Attributes = this.parent?.() ?? {};
    return {
      ...parent,
      start: { ...parent.start, parseHTML: (el: HTMLElement) => nonNegativeInt(el.getAttribute("start"), 1) },
      type: { ...parent.type, parseHTML: (el: HTMLElement) => orderedListType(el.getAttribute("type")) },
    };
  },
});

const Rule = HorizontalRule.extend({
  addInputRules() {
    // Three hyphens, also when the first two were already turned into a dash.
    return [
      new InputRule({
        find: /^(?:---|—-)$/,
        handler: ({ state, range, chain }) => {
          const { $from } = state.selection;
          if ($from.parent.type.name !== "paragraph" || $from.depth < 1) return null;
          chain().deleteRange(range).setHorizontalRule().run();
        },
      }),
    ];
  },
});

export function standardKit(): AnyExtension[] {
  return [
    StarterKit.configure({
      heading: { levels: [2, 3] },
      code: false,
      codeBlock: false,
      bold: false,
      italic: false,
      underline: false,
      strike: false,
      horizontalRule: false,
      orderedList: false,
      undoRedo: { depth: HISTORY_DEPTH, newGroupDelay: HISTORY_GROUP_MS },
      trailingNode: { node: "paragraph" },
      link: false,
    }),
    SafeLink.configure({
      openOnClick: false,
      autolink: true,
      linkOnPaste: true,
      defaultProtocol: "https",
      HTMLAttributes: { target: null, rel: LINK_REL, class: null },
      isAllowedUri: (url) => isAllowedLinkHref(url),
    }),
    PlainBold,
    PlainItalic,
    PlainUnderline,
    PlainStrike,
    SafeOrderedList,
    Rule,
    TextAlign.configure({ types: ["paragraph", "heading"], alignments: ["left", "center", "right", "justify"], defaultAlignment: null }),
  ];
}
