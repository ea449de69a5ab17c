// The "Risorse e link" side panel: links the student consults often, opened in
// the browser, dropped or inserted into the text as hyperlinks.
import { useState } from "react";
import { fileBridge } from "../../core/fileBridge";
import { SearchableList } from "../../core/ui/SearchableList";
import type { ThesisStore } from "../../core/thesisStore";
import type { SavedResource } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { currentEditor } from "../../editor/currentEditor";
import { t } from "../../base/i18n";
import { defaultTitle, insertResourceLink, isSafeAddress, normalizeAddress, RESOURCE_DRAG_TYPE, searchResources } from "./resourceLinks";
import "./sources.css";
import { onEnter } from "../../core/ui/onEnter";

// Up to four links are read at a glance; the search field helps from five on.
const SEARCH_FROM = 5;

function insertAtCursor(thesisStore: ThesisStore, resource: SavedResource): void {
  const editor = currentEditor();
  if (!editor || !insertResourceLink(editor, resource)) {
    thesisStore.getState().notify(t("Posiziona il cursore nel testo del capitolo, poi inserisci il link."), "warn");
  }
}

function openInBrowser(thesisStore: ThesisStore, url: string): void {
  fileBridge.openExternal(url).catch((error: unknown) => {
    thesisStore.getState().notify(t(error instanceof Error ? error.message : String(error)), "error");
  });
}

/** The address is written back only when the edit leaves it; an address that may not be opened is refused. */
function AddressField({ resource }: { resource: SavedResource }) {
  const thesisStore = useThesisStore();
  const [text, setText] = useState(resource.url);
  const [refused, setRefused] = useState(false);
  const commit = () => {
    const url = normalizeAddress(text);
    if (url === null) {
      setRefused(text.trim() !== "");
      setText(resource.url);
      return;
    }
    setRefused(false);
    setText(url);
    if (url !== resource.url) thesisStore.getState().updateResource(resource.id, { url });
  };
  return (
    <>
      <input
        className="resource-url"
        aria-label={t("Indirizzo web")}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onBlur={commit}
        onKeyDown={onEnter(commit)}
      />
      {refused && <p className="error">{t("Indirizzo non accettato: usa un indirizzo http, https o ftp.")}</p>}
    </>
  );
}

function ResourceItem({ resource }: { resource: SavedResource }) {
  const thesisStore = useThesisStore();
  const update = (patch: Partial<SavedResource>) => thesisStore.getState().updateResource(resource.id, patch);
  const safe = isSafeAddress(resource.url);
  return (
    <li
      className="resource-item"
      data-resource-id={resource.id}
      draggable={safe}
      onDragStart={(event) => {
        event.dataTransfer.setData(RESOURCE_DRAG_TYPE, resource.id);
        event.dataTransfer.setData("text/uri-list", resource.url);
        event.dataTransfer.effectAllowed = "copy";
      }}
    >
      <input
        className="resource-title"
        aria-label={t("Titolo")}
        value={resource.title}
        onChange={(event) => update({ title: event.target.value })}
      />
      <AddressField resource={resource} />
      <input
        className="resource-note"
        aria-label={t("Nota (facoltativa)")}
        placeholder={t("Nota (facoltativa)")}
        value={resource.note}
        onChange={(event) => update({ note: event.target.value })}
      />
      <div className="actions">
        <button type="button" disabled={!safe} onClick={() => openInBrowser(thesisStore, resource.url)}>
          {t("Apri nel browser")}
        </button>
        <button type="button" disabled={!safe} onClick={() => insertAtCursor(thesisStore, resource)}>
          {t("Inserisci come link (sul testo selezionato o al cursore)")}
        </button>
        <button type="button" className="danger" onClick={() => thesisStore.getState().removeResource(resource.id)}>
          {t("Elimina")}
        </button>
      </div>
    </li>
  );
}

export function ResourcesPanel() {
  const thesisStore = useThesisStore();
  const resources = useThesis((s) => s.project?.resources);
  const [address, setAddress] = useState("");
  const [title, setTitle] = useState("");
  const [note, setNote] = useState("");
  const [invalid, setInvalid] = useState(false);

  const list = resources ?? [];

  const save = () => {
    if (address.trim() === "") return;
    const url = normalizeAddress(address);
    if (!url) {
      setInvalid(true);
      return;
    }
    const before = thesisStore.getState().project?.resources;
    thesisStore.getState().addResource({ url, title: title.trim() || defaultTitle(url), note: note.trim() });
    // A refused change (frozen thesis) keeps what was typed.
    if (thesisStore.getState().project?.resources === before) return;
    setAddress("");
    setTitle("");
    setNote("");
    setInvalid(false);
  };
  const saveOnEnter = onEnter(save);

  return (
    <section className="resources-panel" aria-labelledby="resources-panel-title">
      <h2 id="resources-panel-title">{t("Risorse e link")}</h2>
      <div className="resource-form">
        <input
          aria-label={t("Indirizzo web")}
          placeholder="https://…"
          value={address}
          onChange={(event) => {
            setAddress(event.target.value);
            setInvalid(false);
          }}
          onKeyDown={saveOnEnter}
        />
        <input aria-label={t("Titolo (facoltativo)")} placeholder={t("Titolo (facoltativo)")} value={title} onChange={(event) => setTitle(event.target.value)} onKeyDown={saveOnEnter} />
        <input aria-label={t("Nota (facoltativa)")} placeholder={t("Nota (facoltativa)")} value={note} onChange={(event) => setNote(event.target.value)} onKeyDown={saveOnEnter} />
        {invalid && <p className="error">{t("Indirizzo non accettato: usa un indirizzo http, https o ftp.")}</p>}
        <button type="button" className="primary" disabled={address.trim() === ""} onClick={save}>
          {t("Salva link")}
        </button>
      </div>
      <SearchableList
        items={list}
        searchFrom={SEARCH_FROM}
        search={searchResources}
        searchLabel={t("Cerca tra le risorse…")}
        emptyText={t("Salva qui i siti, gli articoli e i documenti che consulti più spesso.")}
        listClassName="resource-list"
      >
        {(shown) => shown.map((resource) => <ResourceItem key={resource.id} resource={resource} />)}
      </SearchableList>
    </section>
  );
}
