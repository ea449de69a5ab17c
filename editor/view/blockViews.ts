// The block atoms: figures, attached PDF pages, survey reports and videos. Their
// controls (caption, width, remove) live inside the view and keep their keys and
// clicks away from the text editor.
import type { NodeViewRenderer, NodeViewRendererProps } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { documentLabel } from "../../core/labels";
import type { ThesisState } from "../../core/thesisStore";
import { t } from "../../base/i18n";
import { el, setText } from "./dom";
import type { NearView } from "./nearView";
import { byId, type ViewHub } from "./viewHub";
import { youtubeEmbedUrl } from "../schema";
import { imageSrc } from "../schema/blockAtoms";
import { creditLine, licenseInfo } from "../images/licences";

type View = ReturnType<NodeViewRenderer>;

/** Events inside the view's own controls are theirs, not the editor's. */
const ownControl = (event: Event) =>
  event.target instanceof HTMLElement && event.target.closest("input, button, textarea, select") !== null;

function position(props: NodeViewRendererProps): number | null {
  const pos = typeof props.getPos === "function" ? props.getPos() : undefined;
  return typeof pos === "number" ? pos : null;
}

function setAttrs(props: NodeViewRendererProps, node: PmNode, attrs: Record<string, unknown>): void {
  const pos = position(props);
  if (pos === null || !props.editor.isEditable) return;
  props.editor.view.dispatch(props.editor.state.tr.setNodeMarkup(pos, undefined, { ...node.attrs, ...attrs }));
}

function removeNode(props: NodeViewRendererProps, node: PmNode): void {
  const pos = position(props);
  if (pos === null || !props.editor.isEditable) return;
  props.editor.view.dispatch(props.editor.state.tr.delete(pos, pos + node.nodeSize));
}

function blockView(
  props: NodeViewRendererProps,
  hub: ViewHub,
  dom: HTMLElement,
  draw: (node: PmNode, state: ThesisState, editable: boolean) => void,
): View {
  let node = props.node;
  const redraw = (state: ThesisState) => draw(node, state, props.editor.isEditable);
  const stop = hub.watch(redraw);
  return {
    dom,
    update(next) {
      if (next.type !== node.type) return false;
      node = next;
      redraw(hub.store.getState());
      return true;
    },
    stopEvent: ownControl,
    ignoreMutation: () => true,
    destroy: stop,
  };
}

/** A view whose destroy also runs `cleanup`. */
const withCleanup = (view: View, cleanup: () => void): View => ({
  ...view,
  destroy() {
    cleanup();
    view.destroy?.();
  },
});

/**
 * An image whose address waits until `block` is near the page's view (see nearView):
 * `show` says which address it is to have, `stop` gives up waiting.
 */
function deferredImage(block: HTMLElement, img: HTMLImageElement, near: NearView) {
  let isNear = false;
  let wanted = "";
  const place = () => {
    if (isNear && wanted && img.getAttribute("src") !== wanted) img.setAttribute("src", wanted);
  };
  const stop = near.whenNear(block, () => {
    isNear = true;
    place();
  });
  return {
    show(src: string) {
      wanted = src;
      place();
    },
    stop,
  };
}

const removeButton = (onClick: () => void) => {
  const button = el("button", "remove", { type: "button" }, t("Rimuovi dal testo"));
  button.addEventListener("click", onClick);
  return button;
};

export function figureView(hub: ViewHub, near: NearView): NodeViewRenderer {
  return (props) => {
    let node = props.node;
    const dom = el("figure", "figure-view", { "data-figure": "" });
    const tools = el("div", "figure-tools", { contenteditable: "false" });
    const slider = el("input", undefined, { type: "range", min: "25", max: "100", step: "5", "aria-label": t("Larghezza") });
    const value = el("span", "figure-width");
    const remove = removeButton(() => removeNode(props, node));
    const badge = el("span", "licence-badge");
    const edit = el("button", "edit-image", { type: "button" }, t("Modifica immagine"));
    edit.addEventListener("click", () => {
      const imageId = node.attrs.imageId;
      if (typeof imageId === "string") hub.store.getState().openDialog("imageEditor", { imageId });
    });
    tools.append(badge, slider, value, edit, remove);
    const picture = el("div", "figure-picture", { contenteditable: "false" });
    const img = el("img", undefined, { draggable: "false" });
    const missing = el("div", "figure-missing", {}, t("Immagine non trovata nel gestore immagini"));
    const line = el("div", "figure-caption", { contenteditable: "false" });
    const label = el("span", "figure-label");
    const caption = el("input", undefined, { type: "text", placeholder: t("Didascalia…"), "aria-label": t("Didascalia…") });
    const credit = el("span", "figure-credit");
    line.append(label, document.createTextNode(" — "), caption, credit);
    dom.append(tools, picture, line);

    slider.addEventListener("input", () => setAttrs(props, node, { width: Number(slider.value) }));
    caption.addEventListener("input", () => setAttrs(props, node, { caption: caption.value }));

    // Its box has the image's proportions before the address comes, so nothing moves then.
    const deferred = deferredImage(dom, img, near);

    const view = blockView(props, hub, dom, (current, state, editable) => {
      node = current;
      const id = String(current.attrs.id ?? "");
      if (id) dom.dataset.id = id;
      const width = Math.min(100, Math.max(25, Number(current.attrs.width) || 80));
      if (slider.value !== String(width)) slider.value = String(width);
      setText(value, `${width}%`);
      const record = byId(state.project?.images, current.attrs.imageId);
      const info = licenseInfo(record?.license);
      badge.className = `licence-badge level-${info.level}`;
      setText(badge, info.short());
      badge.title = record ? info.label() : t("Immagine non trovata nel gestore immagini");
      const credited = record ? creditLine(record) : "";
      setText(credit, credited ? ` (${credited})` : "");
      edit.hidden = !record;
      const src = record?.src ?? imageSrc(current.attrs.src) ?? "";
      if (src) {
        deferred.show(src);
        if (record && record.width > 0 && record.height > 0) {
          img.width = record.width;
          img.height = record.height;
        } else {
          img.removeAttribute("width");
          img.removeAttribute("height");
        }
        img.style.width = `${width}%`;
        img.alt = String(current.attrs.caption ?? "");
        if (picture.firstChild !== img) picture.replaceChildren(img);
      } else if (picture.firstChild !== missing) picture.replaceChildren(missing);
      const entry = id && Object.hasOwn(state.outline.targets, id) ? state.outline.targets[id] : undefined;
      setText(label, entry?.label ?? documentLabel(state.project?.meta.languages.primary, "fig"));
      const text = String(current.attrs.caption ?? "");
      // Rewriting the field while the student types in it would move the caret.
      if (caption.value !== text && document.activeElement !== caption) caption.value = text;
      caption.readOnly = !editable;
      slider.disabled = !editable;
      tools.hidden = !editable;
    });
    return withCleanup(view, deferred.stop);
  };
}

export function pdfPageView(hub: ViewHub, near: NearView): NodeViewRenderer {
  return (props) => {
    let node = props.node;
    const dom = el("div", "pdf-page-view", { contenteditable: "false", "data-pdf-page": "" });
    const head = el("div", "pdf-page-head");
    const title = el("strong", undefined, {}, t("Pagina PDF allegata, non modificabile"));
    const remove = el("button", "remove", { type: "button" }, t("Togli questa pagina dalla tesi"));
    remove.addEventListener("click", () => removeNode(props, node));
    head.append(title, remove);
    const picture = el("div", "pdf-page-picture");
    const notice = el("div", "pdf-page-notice");
    dom.append(head, picture, notice);
    const img = el("img", undefined, { draggable: "false", alt: "" });
    const pageImage = deferredImage(dom, img, near);
    const view = blockView(props, hub, dom, (current, state, editable) => {
      node = current;
      if (current.attrs.id) dom.dataset.id = String(current.attrs.id);
      remove.hidden = !editable;
      const lang = state.project?.meta.languages.primary ?? "it";
      const attachment = byId(state.project?.attachments, current.attrs.attachmentId);
      const page = Math.max(1, Math.floor(Number(current.attrs.page) || 1));
      const image = attachment?.pageImages[page - 1] ?? null;
      if (image) {
        pageImage.show(image.src);
        if (image.w > 0 && image.h > 0) img.style.aspectRatio = `${image.w} / ${image.h}`;
        if (picture.firstChild !== img) picture.replaceChildren(img);
      } else picture.replaceChildren(el("div", "pdf-page-missing", {}, t("Pagina non disponibile")));
      const original = documentLabel(lang, "attachedOriginal");
      setText(
        notice,
        attachment
          ? `${original} · «${attachment.name}» · ${documentLabel(lang, "pageOf").replace("{i}", String(page)).replace("{n}", String(attachment.pages))} · SHA-256 ${attachment.sha256.slice(0, 16)}`
          : original,
      );
    });
    return withCleanup(view, pageImage.stop);
  };
}

export function surveyReportView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    let node = props.node;
    const dom = el("div", "survey-report-view", { contenteditable: "false", "data-survey-report": "" });
    const bar = el("div", "survey-report-bar");
    const name = el("strong");
    const hint = el("span", "hint", {}, t("si aggiorna da solo quando cambiano le risposte"));
    const edit = el("button", undefined, { type: "button" }, t("Modifica il report"));
    const remove = removeButton(() => removeNode(props, node));
    edit.addEventListener("click", () => {
      const surveyId = node.attrs.surveyId;
      if (typeof surveyId === "string") hub.store.getState().openDialog("survey", { surveyId });
    });
    bar.append(name, hint, edit, remove);
    const body = el("div", "survey-report-body");
    dom.append(bar, body);
    return blockView(props, hub, dom, (current, state, editable) => {
      node = current;
      if (current.attrs.id) dom.dataset.id = String(current.attrs.id);
      edit.hidden = remove.hidden = !editable;
      const survey = byId(state.project?.surveys, current.attrs.surveyId);
      const title = survey && typeof survey.title === "string" ? survey.title : "";
      setText(name, `${t("Report dell’indagine")} «${title}»`);
      setText(
        body,
        survey
          ? t("Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.")
          : t("Indagine non trovata: è stata eliminata?"),
      );
    });
  };
}

export function youtubeView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    const dom = el("div", "youtube-view", { contenteditable: "false", "data-youtube-video": "" });
    const frame = el("iframe", undefined, {
      width: "560",
      height: "315",
      allowfullscreen: "true",
      referrerpolicy: "strict-origin-when-cross-origin",
      // The player runs in its own origin; it can never reach the app's page or its commands.
      sandbox: "allow-scripts allow-same-origin allow-presentation allow-popups",
      allow: "encrypted-media; picture-in-picture; fullscreen",
    });
    dom.append(frame);
    return blockView(props, hub, dom, (current) => {
      if (current.attrs.id) dom.dataset.id = String(current.attrs.id);
      const src = typeof current.attrs.src === "string" ? youtubeEmbedUrl(current.attrs.src, Number(current.attrs.start) || 0) : null;
      if (src && frame.getAttribute("src") !== src) frame.setAttribute("src", src);
      else if (!src) frame.removeAttribute("src");
    });
  };
}
