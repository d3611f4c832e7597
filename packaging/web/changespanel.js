// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

// Changing the running game by hand from the events panel, as the desktop's view does:
// a value of "Zustand" changed where it stands (✎), a handler chosen in "Bindungen",
// the chosen binding's handler called or held at, changes taken back, an experiment
// tried, the variant kept as a layout or a link and opened again. The game decides
// and words all of it (src/eventview/page/pagechanges.h): the panel asks by the game's
// names, shows its answer, and leaves telling a screen reader to the game's
// announcements. Whatever a link or a file holds is only handed to the game and shown
// as text, never as markup. Set up each time the events panel has laid itself out
// (the event "zielfeld:eventsopened").
"use strict";
(() => {
    const part = id => document.getElementById("changes-" + id);
    const bindingRows = document.getElementById("events-table").tBodies[0];
    const stateRows = document.getElementById("events-state").tBodies[0];
    // Read before the panel writes the page's address anew: the changes a link carries.
    const linked = location.hash.slice(1);
    const changes = {side: null, offered: null, now: null, layoutHandlers: [], chosen: 0, linkOpened: false};

    document.addEventListener("zielfeld:eventsopened", opened => {
        changes.side = opened.detail.side;
        changes.offered = opened.detail.opening.changes;
        changes.chosen = 0;
        offer();
        show(changes.offered.now);
        // Once the panel is done opening, as a change made while it opens would be shown
        // before what it opens with.
        if (linked && !changes.linkOpened) {
            changes.linkOpened = true;
            setTimeout(() => answered(ask({do: "openLink", value: linked})));
        }
    });

    const ask = asked => changes.side.change(asked);
    const setting = name => changes.offered.settings.find(([named]) => named === name);

    function answered(answer) {
        part("answer").textContent = answer.words;
        show(answer);
        return answer;
    }

    function option(text) {
        const element = document.createElement("option");
        element.textContent = text;
        return element;
    }

    // The choices the game offers, and in each row of the tables what changes it.
    function offer() {
        part("experiment").replaceChildren(...changes.offered.experiments.map(([question, watch]) =>
            Object.assign(option(question), {title: watch})));
        part("setting").replaceChildren(...changes.offered.settings.map(([name]) => option(name)));
        showSetting();
        for (const row of stateRows.rows) {
            if (!setting(row.cells[0].textContent))
                continue;
            const edit = document.createElement("button");
            edit.type = "button";
            edit.className = "edit";
            edit.setAttribute("aria-label", `${row.cells[0].textContent} ändern`);
            edit.title = `Erlaubt: ${setting(row.cells[0].textContent)[1]}`;
            row.cells[1].append(edit);
        }
        // A screen reader reads the bindings' table as one whose handlers can be chosen.
        bindingRows.parentElement.setAttribute("aria-readonly", "false");
        changes.layoutHandlers = changes.offered.handlers.map((_, binding) => bindingRows.rows[binding].cells[2].textContent);
        changes.offered.handlers.forEach((handlers, binding) => {
            const row = bindingRows.rows[binding], choice = document.createElement("select");
            choice.append(...handlers.map(option));
            choice.tabIndex = binding === 0 ? 0 : -1;
            choice.setAttribute("aria-label", `Behandler für ${row.cells[0].textContent}, ${row.cells[1].textContent}`);
            row.cells[2].replaceChildren(choice);
        });
    }

    // The bindings, breakpoints and what can be taken back as the game answered.
    function show(now) {
        changes.now = now;
        now.handlers.forEach((handler, binding) => {
            const cell = bindingRows.rows[binding].cells[2], choice = cell.firstChild, built = changes.layoutHandlers[binding];
            choice.value = handler;
            cell.classList.toggle("rebound", handler !== built);
            if (handler !== built)
                choice.setAttribute("aria-description", `von Hand geändert, im Layout: ${built}`);
            else
                choice.removeAttribute("aria-description");
        });
        part("undo").disabled = !now.canUndo;
        part("undo-all").disabled = !now.canUndo;
        showChosen();
    }

    // The binding the buttons act on: the row of "Bindungen" the focus was in last.
    function showChosen() {
        part("halt").setAttribute("aria-pressed", String(!!changes.now.breakpoints[changes.chosen]));
    }
    bindingRows.addEventListener("focusin", focused => {
        const row = focused.target.closest("tr");
        if (!row || !changes.offered)
            return;
        bindingRows.rows[changes.chosen]?.cells[2].querySelector("select")?.setAttribute("tabindex", "-1");
        changes.chosen = row.sectionRowIndex;
        row.cells[2].querySelector("select")?.setAttribute("tabindex", "0");
        showChosen();
    });
    bindingRows.addEventListener("change", changed => {
        const row = changed.target.closest("tr");
        answered(ask({do: "bind", binding: row.sectionRowIndex, value: changed.target.value}));
    });

    part("call").addEventListener("click", () => answered(ask({do: "call", binding: chosenBinding()})));
    part("halt").addEventListener("click", () =>
        answered(ask({do: "halt", binding: chosenBinding(), on: !changes.now.breakpoints[changes.chosen]})));
    const chosenBinding = () => (changes.chosen < changes.now.handlers.length ? changes.chosen : -1);
    part("undo").addEventListener("click", () => answered(ask({do: "undo"})));
    part("undo-all").addEventListener("click", () => answered(ask({do: "undoAll"})));
    part("try").addEventListener("click", () => answered(ask({do: "try", experiment: part("experiment").selectedIndex})));

    // Any value by name, the pictures' places too, which "Zustand" shows together.
    function showSetting() {
        const [name, allowed] = changes.offered.settings[part("setting").selectedIndex];
        part("value").value = ask({do: "value", name}).value;
        part("value").placeholder = allowed;
        part("value").setAttribute("aria-description", `Erlaubt: ${allowed}`);
    }
    part("setting").addEventListener("change", showSetting);
    const setChosen = () => answered(ask({do: "set", name: part("setting").value, value: part("value").value}));
    part("set").addEventListener("click", setChosen);
    part("value").addEventListener("keydown", key => {
        if (key.key === "Enter")
            setChosen();
    });

    // A flag toggled at once; a number or a text typed or stepped where the value stands,
    // taken with Enter or once it is left, refused on the spot with the game's words and
    // left to be mended, Escape leaving it as it is.
    stateRows.addEventListener("click", click => {
        const edit = click.target.closest("button.edit");
        if (!edit)
            return;
        const [name, allowed, kind, lowest, highest] = setting(edit.closest("tr").cells[0].textContent);
        const value = ask({do: "value", name}).value;
        if (kind === "flag")
            return void answered(ask({do: "set", name, value: value === "true" ? "false" : "true"}));
        const editor = document.createElement("input");
        if (kind === "number")
            Object.assign(editor, {type: "number", min: lowest, max: highest, step: 1});
        editor.value = value;
        editor.setAttribute("aria-label", name);
        editor.setAttribute("aria-description", `Erlaubt: ${allowed}`);
        const close = () => {
            if (editor.isConnected)
                editor.replaceWith(edit);
        };
        editor.addEventListener("change", () => {
            if (answered(ask({do: "set", name, value: editor.value})).made) {
                close();
                edit.focus();
            }
        });
        editor.addEventListener("keydown", key => {
            if (key.key === "Escape") {
                close();
                edit.focus();
            }
        });
        editor.addEventListener("focusout", close);
        edit.replaceWith(editor);
        editor.focus();
        editor.select();
    });

    // The variant as the layout the game reads, handed over as a file.
    part("save").addEventListener("click", () => {
        const answer = answered(ask({do: "save"})), saved = document.createElement("a");
        saved.href = URL.createObjectURL(new Blob([answer.layout], {type: "application/xml"}));
        saved.download = "variante.xml";
        saved.click();
        setTimeout(() => URL.revokeObjectURL(saved.href), 1000);
    });
    part("open").addEventListener("click", () => part("file").click());
    part("file").addEventListener("change", async () => {
        const file = part("file").files[0];
        if (!file)
            return;
        const bytes = new Uint8Array(await file.arrayBuffer());
        part("file").value = "";
        answered(changes.side.openLayout(file.name, bytes));
    });

    // Unfolded, the changes make the panel one that scrolls (index.html).
    document.getElementById("changes").addEventListener("toggle", toggled =>
        document.getElementById("events").classList.toggle("changing", toggled.target.open));

    // This page's address with the changes in force, for a tablet that keeps no files.
    part("link").addEventListener("click", () => {
        const answer = answered(ask({do: "link"}));
        const address = `${location.origin}${location.pathname}?ereignisse${answer.link ? "#" + answer.link : ""}`;
        const shown = part("link-text");
        shown.value = address;
        shown.hidden = false;
        shown.select();
        navigator.clipboard?.writeText(address).catch(() => {});
    });
})();
