#pragma once

// A class factory of the base controls (getWithFrame and the style factories) called on a subclass makes that
// subclass, as the platform's class methods do. A static call in C++ does not know the class it was named
// through, so each family's base declares its factories as templates over the class to make, and every subclass
// redeclares them with itself as the default through its family's macro, right after TULO_OBJECT:
// TLB_VIEW_FACTORIES, TLB_LABEL_FACTORIES, TLB_BUTTON_FACTORIES, TLB_IMAGE_VIEW_FACTORIES,
// TLB_TEXT_FIELD_FACTORIES or TLB_TEXT_VIEW_FACTORIES.

// One redeclared factory of the base; `params` and `args` are parenthesised lists.
#define TLB_FORWARD_FACTORY(Base, ClassName, factory, params, args)                                                  \
    template <class Self = ClassName> static Ref<Self> factory params                                                \
    {                                                                                                                \
        return Base::factory<Self> args;                                                                             \
    }
