// Stored documents come from thesis files that may be old, hand-edited or written
// by a newer version: before the editor or the HTML writer sees one, node and mark
// types it does not know are dropped (their content kept where it fits), attribute
// values are checked, defaults filled and the structure made valid, so a chapter
// never fails to load because of one bad node.
import { Fragment, type Node as PmNode, type Schema } from "@tiptap/pm/model";
import { isRecord } from "../../base/guards";
import type { EditorDoc, EditorMark, EditorNode } from "../../core/thesisTypes";
import {
  classNames,
  figureWidth,
  linkTarget,
  orderedListType,
  flag,
  nonNegativeInt,
  plainId,
  positiveInt,
  textAlign,
  textOr,
  DEFAULT_FIGURE_WIDTH,
} from "./attrs";
import { imageSrc } from "./blockAtoms";
import { isAllowedLinkHref } from "./links";
import { isYoutubeAddress } from "./youtubeAddress";
import { DEFAULT_ANCHOR_LABEL } from "./inlineAtoms";
import { LINK_REL } from "./standardKit";
import { VIDEO_HEIGHT, VIDEO_WIDTH } from "./youtubeNode";

type Check = (value: unknown, type: string) => unknown;

const ATTR_CHECKS: Record<string, Check> = {
  id: plainId,
  imageId: plainId,
  attachmentId: plainId,
  surveyId: plainId,
  reportId: plainId,
  sourceId: plainId,
  target: (v, type) => (type === "link" ? linkTarget(v) : plainId(v)),
  src: (v, type) => (type === "figure" ? imageSrc(v) : type === "youtube" && isYoutubeAddress(v) ? v : plainId(v)),
  pending: flag,
  outdated: flag,
  textAlign,
  level: (v) => (Number.isInteger(v) && (v as number) >= 1 && (v as number) <= 6 ? v : 1),
  start: (v, type) => (type === "youtube" ? nonNegativeInt(v, 0) : nonNegativeInt(v, 1)),
  type: orderedListType,
  width: (v, type) => (type === "figure" ? figureWidth(v ?? DEFAULT_FIGURE_WIDTH) : positiveInt(v, VIDEO_WIDTH)),
  height: (v) => positiveInt(v, VIDEO_HEIGHT),
  page: (v) => positiveInt(v, 1),
  caption: (v) => textOr(v, ""),
  label: (v) => textOr(v, DEFAULT_ANCHOR_LABEL),
  locator: (v) => textOr(v, ""),
  text: (v) => textOr(v, ""),
  href: (v) => (isAllowedLinkHref(v) ? v : null),
  rel: (v) => textOr(v, LINK_REL),
  class: classNames,
  title: (v) => (typeof v === "string" ? v : null),
};

function cleanAttrs(type: string, attrs: unknown, known: Record<string, unknown>): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  if (!isRecord(attrs)) return out;
  for (const name of Object.keys(known)) {
    if (!Object.prototype.hasOwnProperty.call(attrs, name)) continue;
    const check = ATTR_CHECKS[name];
    const value = check ? check(attrs[name], type) : attrs[name];
    if (value !== undefined) out[name] = value;
  }
  return out;
}

function cleanMarks(schema: Schema, marks: unknown): EditorMark[] {
  if (!Array.isArray(marks)) return [];
  const out: EditorMark[] = [];
  for (const mark of marks) {
    if (!isRecord(mark) || typeof mark.type !== "string") continue;
    const type = schema.marks[mark.type];
    if (!type) continue;
    out.push({ type: mark.type, attrs: cleanAttrs(mark.type, mark.attrs, type.spec.attrs ?? {}) });
  }
  return out;
}

/** Known nodes with checked attributes; an unknown node gives way to its cleaned children. */
function cleanNode(schema: Schema, raw: unknown): EditorNode[] {
  if (!isRecord(raw) || typeof raw.type !== "string") return [];
  const children = Array.isArray(raw.content) ? raw.content.flatMap((c) => cleanNode(schema, c)) : [];
  const type = schema.nodes[raw.type];
  if (!type || raw.type === "doc") return children;
  if (raw.type === "text") {
    if (typeof raw.text !== "string" || raw.text === "") return [];
    return [{ type: "text", text: raw.text, marks: cleanMarks(schema, raw.marks) }];
  }
  return [{ type: raw.type, attrs: cleanAttrs(raw.type, raw.attrs, type.spec.attrs ?? {}), content: children }];
}

function inlineLeaves(node: PmNode): PmNode[] {
  if (node.isInline) return [node];
  const out: PmNode[] = [];
  node.forEach((child) => out.push(...inlineLeaves(child)));
  return out;
}

/** Rebuilds a node so that its content fits its type, bottom-up. */
function fit(schema: Schema, node: PmNode): PmNode[] {
  if (node.isText || node.isLeaf) return [node];
  let children: PmNode[] = [];
  node.forEach((child) => children.push(...fit(schema, child)));
  if (node.isTextblock) {
    children = children.flatMap(inlineLeaves);
  } else {
    // Loose inline content inside a block container goes into paragraphs.
    const grouped: PmNode[] = [];
    let run: PmNode[] = [];
    const flush = () => {
      if (run.length) grouped.push(schema.nodes.paragraph!.create(null, run));
      run = [];
    };
    for (const child of children) {
      if (child.isInline) run.push(child);
      else {
        flush();
        grouped.push(child);
      }
    }
    flush();
    children = grouped;
  }
  const fragment = Fragment.from(children);
  if (node.type.validContent(fragment)) return [node.type.create(node.attrs, fragment, node.marks)];
  const filled = node.type.createAndFill(node.attrs, fragment, node.marks);
  return filled ? [filled] : children;
}

/**
 * A stored chapter document made safe to load: never throws, always a valid "doc".
 * `schema` defaults to the base group's; an editor passes its own.
 */
export function sanitizeForSchema(doc: unknown, schema: Schema): EditorDoc {
  const content = isRecord(doc) && Array.isArray(doc.content) ? doc.content.flatMap((c) => cleanNode(schema, c)) : [];
  let node: PmNode;
  try {
    node = schema.nodeFromJSON({ type: "doc", content });
  } catch {
    node = schema.nodeFromJSON({ type: "doc", content: [] });
  }
  try {
    node.check();
    return node.toJSON() as EditorDoc;
  } catch {
    // rebuilt below
  }
  const fitted = fit(schema, node)[0] ?? null;
  let result = fitted && fitted.type.name === "doc" ? fitted : schema.topNodeType.createAndFill()!;
  try {
    result.check();
  } catch {
    result = schema.topNodeType.createAndFill()!;
  }
  return result.toJSON() as EditorDoc;
}
